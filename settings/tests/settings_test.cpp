/*
 * Tests the defaults and helpers of Settings. It covers the values a newly built Settings holds,
 * what ApplyDefaultSettings resets and what it keeps, each display flag's default, lookup of flags
 * by name, clamping of stored table indices, and the Observer built from the settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "settings/display_flags.h"
#include "settings/settings.h"

namespace {

TEST(Settings, ProgramLoadValues) {
    // A default-constructed Settings differs from one after ApplyDefaultSettings. Here latitude is
    // 0 and the record is all zero; applying the defaults sets latitude to 54.3.
    const Settings s;
    EXPECT_EQ(s.latitudeNorth, 1);
    EXPECT_EQ(s.longitudeEast, 1);
    EXPECT_EQ(s.updateIntervalSeconds, 5);
    EXPECT_EQ(s.updateStepCount, 5);
    EXPECT_EQ(s.updateUnit, 0);
    EXPECT_EQ(s.lockTarget, 10);
    EXPECT_EQ(s.starCountSetting, 1);
    EXPECT_EQ(s.latitude, 0.0);
    for (uint8_t entry : s.displayFlags.entries) EXPECT_EQ(entry, 0);
    for (uint8_t byte : s.record.bytes) EXPECT_EQ(byte, 0);
}

TEST(Settings, ApplyDefaultSettingsResetsItsVariablesAndKeepsTheOthers) {
    Settings s;
    s.latitude = -33.0;
    s.zoneOffsetMinutes = 600;
    s.daylightSaving = 1;
    s.viewAzimuthDegrees = 180;
    s.viewAltitudeMinutes = 20;
    s.updateUnit = 3;
    s.lockTarget = 4;
    s.starCountSetting = 6;
    s.colourMode = 2;
    // Only the place, zone, view centre and hemisphere variables are reset. The unit, lock, star
    // count and colour mode keep their values.
    ApplyDefaultSettings(s);

    EXPECT_EQ(s.latitude, 54.3);
    EXPECT_EQ(s.longitude, 5.5);
    EXPECT_EQ(s.zoneOffsetMinutes, 0);
    EXPECT_EQ(s.daylightSaving, 0);
    EXPECT_EQ(s.latitudeNorth, 1);
    EXPECT_EQ(s.longitudeEast, 0) << "east-positive longitude with the W marker";
    EXPECT_EQ(s.viewAltitudeDegrees, 5);
    EXPECT_EQ(s.viewAltitudeMinutes, 0);
    EXPECT_EQ(s.viewAzimuthDegrees, 0);
    EXPECT_EQ(s.viewAzimuthMinutes, 0);
    EXPECT_EQ(s.displayFlags[DisplayFlag::latitudeNorthCopy], 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::longitudeEastCopy], 0);
    EXPECT_EQ(s.displayFlags[DisplayFlag::firstRun], 1);
    // Not reset by the defaults.
    EXPECT_EQ(s.updateUnit, 3);
    EXPECT_EQ(s.lockTarget, 4);
    EXPECT_EQ(s.starCountSetting, 6);
    EXPECT_EQ(s.colourMode, 2);
}

// Applying the defaults over all-zero and all-one switches separates the entries
// that get a default from those left alone.
TEST(DisplayFlags, DefaultsAndEntriesLeftAlone) {
    // -1: left alone.
    const int expected[kDisplayFlagCount] = {
        1, 1, 1, 1, 1, 1, 0, 1, 0, -1,       // 0-9
        1, 1, 0, 1, 0, 0, 0, -1, -1, 0,      // 10-19
        1, -1, 0, 1, 0, 1, 0, -1, -1, -1,    // 20-29
        -1, 0, 0, 0, -1, -1, -1, -1, -1, -1, // 30-39
        -1, 0};                              // 40-41
    // Running once over zeros and once over ones tells an entry whose default is 0 apart from an
    // entry left at 0.
    for (uint8_t fill : {uint8_t{0}, uint8_t{1}}) {
        DisplayFlags flags;
        flags.entries.fill(fill);
        ApplyDefaultDisplayFlags(flags);
        for (std::size_t i = 0; i < kDisplayFlagCount; ++i) {
            // A -1 in the table expects the fill value back unchanged.
            const int want = expected[i] < 0 ? fill : expected[i];
            EXPECT_EQ(flags.entries[i], want) << "entry " << i << " fill " << int{fill};
        }
    }
}

TEST(DisplayFlags, NamesFindTheirEntries) {
    EXPECT_EQ(FindDisplayFlag("solidHorizon"), DisplayFlag::solidHorizon);
    EXPECT_EQ(FindDisplayFlag("showMilkyWay"), DisplayFlag::showMilkyWay);
    EXPECT_EQ(FindDisplayFlag("noStretchBlt"), DisplayFlag::noStretchBlt);
    EXPECT_EQ(FindDisplayFlag("ShowMilkyWay"), std::nullopt) << "names are exact";
    EXPECT_EQ(FindDisplayFlag(""), std::nullopt);
    int named = 0;
    for (std::size_t i = 0; i < kDisplayFlagCount; ++i) {
        const auto flag = static_cast<DisplayFlag>(i);
        const std::string_view name = DisplayFlagName(flag);
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(FindDisplayFlag(name), flag) << name;
    }
    // Of the 42 entries, three have no name, which leaves 39 that must each find themselves by
    // name.
    EXPECT_EQ(named, 39) << "entries 16, 35 and 41 have no function";
}

TEST(Settings, TableIndexAccessorsNeverLeaveTheirTables) {
    struct Case {
        int32_t stored;
        int colour, starCount, lock, unit;
    };
    // Clamping rules: colour mode outside 0 to 2 gives 0. Star count clamps into 0 to 6. Lock
    // target outside 0 to 10 gives 10. Update unit outside 0 to 5 gives 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {2, 2, 2, 2, 2},
        {3, 0, 3, 3, 3},
        {5, 0, 5, 5, 5},
        {6, 0, 6, 6, 0},
        {10, 0, 6, 10, 0},
        {11, 0, 6, 10, 0},
        {-1, 0, 0, 10, 0},
        {INT32_MIN, 0, 0, 10, 0},
        {INT32_MAX, 0, 6, 10, 0},
    };
    for (const Case& c : cases) {
        Settings s;
        s.colourMode = static_cast<int16_t>(c.stored);
        s.starCountSetting = c.stored;
        s.lockTarget = c.stored;
        s.updateUnit = c.stored;
        // colourMode is 16-bit, so it is checked only for stored values that fit without wrapping.
        if (c.stored >= INT16_MIN && c.stored <= INT16_MAX) {
            EXPECT_EQ(ColourModeIndex(s), c.colour) << c.stored;
        }
        EXPECT_EQ(StarCountIndex(s), c.starCount) << c.stored;
        EXPECT_EQ(LockTargetIndex(s), c.lock) << c.stored;
        EXPECT_EQ(UpdateUnitIndex(s), c.unit) << c.stored;
    }
}

TEST(Settings, ObserverCarriesPlaceAndZone) {
    Settings s;
    s.latitude = -33.9;
    s.longitude = 18.4;
    s.zoneOffsetMinutes = 120;
    s.daylightSaving = 1;
    // The observer copies latitude, longitude, zone offset and daylight saving straight from the
    // settings.
    const Observer o = ObserverFromSettings(s);
    EXPECT_EQ(o.latitude, -33.9);
    EXPECT_EQ(o.longitude, 18.4);
    EXPECT_EQ(o.zoneOffsetMinutes, 120);
    EXPECT_EQ(o.daylightSaving, 1);
}

}  // namespace
