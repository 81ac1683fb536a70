/*
 * Checks how a view-centre angle is split into whole degrees and minutes, how it is rebuilt from
 * those parts, and that a centre survives packing into the settings record and unpacking again.
 * The cases cover angles below one degree, where the whole part is zero and the sign can only live
 * in the minutes.
 */
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/settings_view_centre.h"

namespace {

TEST(ViewCentre, SplitKeepsTheSignOfSmallNegativeAnglesInTheMinutes) {
    struct Case {
        double angle;
        int32_t degrees, minutes;
    };
    const Case cases[] = {
        {-0.5, 0, -30},
        {-0.25, 0, -15},
        {0.5, 0, 30},
        {0.0, 0, 0},
        {-10.5, -10, 30},
        {-1.0, -1, 0},
        {359.75, 359, 45},
        {-89.5, -89, 30},
        {12.9999, 12, 59},  // minutes truncate, seconds dropped
    };
    for (const Case& c : cases) {
        const ViewCentreParts parts = SplitViewCentreAngle(c.angle);
        EXPECT_EQ(parts.degrees, c.degrees) << c.angle;
        EXPECT_EQ(parts.minutes, c.minutes) << c.angle;
    }
}

TEST(ViewCentre, MinusHalfADegreeSurvivesTheRecord) {
    Settings saved;
    CivilDateTime civil;
    StoreViewCentre(saved, -0.5, 0.25);
    // Only the record is copied into a fresh Settings, so UnpackSettings has to restore the centre
    // from the packed bytes alone.
    PackSettings(saved, civil);

    Settings loaded;
    loaded.record = saved.record;
    UnpackSettings(loaded, civil);
    EXPECT_EQ(ViewCentreAltitude(loaded), -0.5);
    EXPECT_EQ(ViewCentreAzimuth(loaded), 0.25);
}

// A non-zero whole part carries the sign for both parts. For example, {-10, 30} gives -10.5, not
// -9.5.
TEST(ViewCentre, RebuildAppliesTheSignOfTheWholePart) {
    EXPECT_EQ(ViewCentreAngleFromParts({-10, 30}), -10.5);
    EXPECT_EQ(ViewCentreAngleFromParts({10, 30}), 10.5);
    EXPECT_EQ(ViewCentreAngleFromParts({0, -30}), -0.5);
    EXPECT_EQ(ViewCentreAngleFromParts({5, 0}), 5.0);
}

}  // namespace
