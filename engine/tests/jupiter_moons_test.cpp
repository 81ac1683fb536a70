#include "engine/jupiter_moons.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

Observer Zone(int minutes, int daylight) {
    Observer o;
    o.zoneOffsetMinutes = static_cast<int16_t>(minutes);
    o.daylightSaving = static_cast<int16_t>(daylight);
    return o;
}

TEST(JupiterDayNumber, CountsFromTwoThousandJanuaryOnePointFive) {
    EXPECT_DOUBLE_EQ(JupiterDayNumber({2000, 1, 1, 12, 0, 0}, Zone(0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(JupiterDayNumber({2000, 3, 1, 12, 0, 0}, Zone(0, 0)), 60.0);
    EXPECT_DOUBLE_EQ(JupiterDayNumber({1992, 12, 16, 0, 0, 0}, Zone(0, 0)), -2572.5);
    // Zone and daylight saving are both taken off the clock; seconds are not used.
    EXPECT_DOUBLE_EQ(JupiterDayNumber({2000, 1, 1, 14, 0, 59}, Zone(60, 1)), 0.0);
    EXPECT_DOUBLE_EQ(JupiterDayNumber({2000, 1, 1, 6, 30, 0}, Zone(-330, 0)), 0.0);
}

TEST(JupiterMoonOffsets, MatchTheWorkedExampleOfTheLowAccuracyTheory) {
    // 1992 December 16, 0h: Io -3.45, Europa +7.44, Ganymede +1.20, Callisto +7.07 radii.
    // The theory leaves out the mutual perturbations in longitude (up to 0.8° for
    // Callisto), so it is checked to 0.3 radii.
    std::array<double, 4> x = JupiterMoonOffsets(-2572.5);
    EXPECT_NEAR(x[0], -3.45, 0.3);
    EXPECT_NEAR(x[1], 7.44, 0.3);
    EXPECT_NEAR(x[2], 1.20, 0.3);
    EXPECT_NEAR(x[3], 7.07, 0.3);
}

TEST(JupiterMoonOffsets, StayWithinEachOrbitAndIoRepeatsWithItsPeriod) {
    const double radius[4] = {5.93, 9.49, 15.02, 26.57};
    const double ioPeriod = 1.769138;  // synodic, days
    for (double d = -40000; d < 40000; d += 997.3) {
        std::array<double, 4> x = JupiterMoonOffsets(d);
        for (int i = 0; i < 4; ++i) EXPECT_LE(std::abs(x[i]), radius[i]) << d;
        EXPECT_NEAR(JupiterMoonOffsets(d + ioPeriod)[0], x[0], 0.3) << d;
    }
}

}  // namespace
