#include "engine/angle_value.h"

#include <gtest/gtest.h>

namespace {

TEST(AngleValue, PartsAndValueStayInStep) {
    AngleValue a;
    EXPECT_EQ(Value(a), 0.0);
    SetWhole(a, -10);
    SetMinutes(a, 30);
    SetSeconds(a, 0.0);
    EXPECT_DOUBLE_EQ(Value(a), -10.5);

    SetValue(a, 12.5125);
    EXPECT_EQ(Whole(a), 12);
    EXPECT_EQ(Minutes(a), 30);
    EXPECT_NEAR(Seconds(a), 45.0, 1e-9);

    a.whole = 3;
    a.stale = 1;
    EXPECT_NEAR(Value(a), 3.5125, 1e-12);
    EXPECT_EQ(a.stale, 0);
}

TEST(AngleValue, SmallNegativeAngleKeepsItsSignThroughItsParts) {
    AngleValue a;
    SetValue(a, -0.5);
    EXPECT_EQ(Whole(a), 0);
    EXPECT_EQ(Minutes(a), 30);
    SetMinutes(a, 15);
    EXPECT_DOUBLE_EQ(Value(a), -0.25);
    SetWhole(a, 2);
    EXPECT_DOUBLE_EQ(Value(a), 2.25);
    SetNegative(a, true);
    EXPECT_DOUBLE_EQ(Value(a), -2.25);
    EXPECT_EQ(Whole(a), -2);
}

}  // namespace
