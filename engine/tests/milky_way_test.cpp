#include "engine/milky_way.h"

#include <gtest/gtest.h>

#include "engine/tests/catalogue_test_support.h"

namespace {

// The outline is a band 20 degrees wide whose 36 cross-sections, about 10 degrees apart,
// follow it once round the sky in order.
TEST(MilkyWay, PairsSpanTheBandAndFollowItOnceAround) {
    double travelled = 0.0;
    for (int k = 0; k < kMilkyWayPointCount / 2; ++k) {
        const MilkyWayPoint& a = kMilkyWayPoints[2 * k];
        const MilkyWayPoint& b = kMilkyWayPoints[2 * k + 1];
        const double width = SeparationDegrees(a.rightAscension, a.declination, b.rightAscension, b.declination);
        EXPECT_GT(width, 19.5) << "pair " << k;
        EXPECT_LT(width, 20.5) << "pair " << k;
        const MilkyWayPoint& next = kMilkyWayPoints[(2 * k + 2) % kMilkyWayPointCount];
        const double step = SeparationDegrees(a.rightAscension, a.declination, next.rightAscension, next.declination);
        EXPECT_GT(step, 9.5) << "pair " << k;
        EXPECT_LT(step, 10.5) << "pair " << k;
        travelled += step;
    }
    EXPECT_NEAR(travelled, 355.0, 5.0);
}

TEST(MilkyWayPosition, ConvertsThePointNow) {
    TimeBase time = TimeBaseAt(18.0, 40.0);
    for (const int i : {0, 35, 71}) {
        const Horizontal position = MilkyWayPosition(time, i);
        EXPECT_AT_APPARENT_PLACE(position.altitude, position.azimuth, time, kMilkyWayPoints[i].rightAscension,
                                 kMilkyWayPoints[i].declination);
    }
    time.localSiderealTime = 6.0;  // not stored: the next call sees the new time
    EXPECT_NE(MilkyWayPosition(time, 0).azimuth, EquatorialToHorizontal(TimeBaseAt(18.0, 40.0), 17.09f, -23.35f).azimuth);
}

}  // namespace
