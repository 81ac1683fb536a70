/*
 * Tests that an AngleValue's whole, minute and second parts stay consistent with its decimal value
 * when either side is set. It covers sign handling between -1 and 0, and values at the extremes of
 * int32 and double.
 */
#include "engine/angle_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    // A part is written directly and the value is marked stale; Value must then recompute from the
    // parts and clear the flag.
    a.stale = 1;
    EXPECT_NEAR(Value(a), 3.5125, 1e-12);
    EXPECT_EQ(a.stale, 0);
}

TEST(AngleValue, SmallNegativeAngleKeepsItsSignThroughItsParts) {
    AngleValue a;
    SetValue(a, -0.5);
    // -0.5 splits into whole 0 and 30 minutes, so the sign must be held apart from the whole part;
    // changing the minutes or the whole afterwards keeps it.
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

// Parts and values at the edges of their types: no overflow, the value as given.
TEST(AngleValue, ExtremePartsAndValuesStayDefined) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    AngleValue a;
    SetWhole(a, kMin);
    EXPECT_DOUBLE_EQ(Value(a), -2147483648.0);
    SetNegative(a, false);
    // INT32_MIN has no positive counterpart in int32, so dropping the sign saturates the whole
    // part at INT32_MAX.
    EXPECT_EQ(Whole(a), kMax);
    SetNegative(a, true);
    EXPECT_EQ(Whole(a), -kMax);

    const struct {
        double value;
        int32_t whole;
    } cases[] = {{1e300, kMax},
                 {-1e300, -kMax},
                 {std::numeric_limits<double>::infinity(), kMax},
                 {std::nan(""), 0},
                 {2147483647.5, kMax}};
    for (const auto& c : cases) {
        SetValue(a, c.value);
        EXPECT_EQ(Whole(a), c.whole) << c.value;
        EXPECT_EQ(Minutes(a), 0) << c.value;
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(Value(a)));
        else
            EXPECT_EQ(Value(a), c.value);
    }
}

}  // namespace
