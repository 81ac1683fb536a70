#pragma once
#include <cstdint>

#include "engine/observer.h"
#include "settings/display_flags.h"
#include "settings/settings_record.h"

// Everything the user can set and the place the sky view looks at. Member
// initialisers are the values at program load; ApplyDefaultSettings gives the
// start-up defaults. The program keeps one instance, gSettings; functions take
// the record they work on so tests can build their own.
struct Settings {
    double latitude = 0.0;           // degrees, north positive
    double longitude = 0.0;          // degrees, east positive
    int16_t zoneOffsetMinutes = 0;   // minutes east of Greenwich
    int16_t daylightSaving = 0;      // 1 adds one hour to the zone
    uint8_t latitudeNorth = 1;       // marker shown by Set Location: 1 "N", 0 "S"
    uint8_t longitudeEast = 1;       // marker: 1 "E", 0 "W"
    int32_t updateIntervalSeconds = 5;
    int32_t updateStepCount = 5;
    int32_t updateUnit = 0;          // see UpdateUnitIndex
    int32_t lockTarget = 10;         // see LockTargetIndex
    int32_t starCountSetting = 1;    // see StarCountIndex
    int16_t colourMode = 0;          // see ColourModeIndex
    // The view centre as signed whole degrees and whole minutes; see
    // StoreViewCentre for how an angle between -1 and 0 keeps its sign.
    int32_t viewAltitudeDegrees = 0;
    int32_t viewAltitudeMinutes = 0;
    int32_t viewAzimuthDegrees = 0;
    int32_t viewAzimuthMinutes = 0;

    DisplayFlags displayFlags;
    SettingsRecord record;  // the persisted image, zero at program load
};

// Whether a display switch is on.
inline bool IsOn(const Settings& settings, DisplayFlag flag) { return settings.displayFlags[flag] != 0; }

extern Settings gSettings;

// Start-up defaults: place, zone, view centre, hemisphere markers, entries 17,
// 18 and firstRun, then ApplyDefaultDisplayFlags. The update parameters, star
// count and colour mode keep their values.
void ApplyDefaultSettings(Settings& settings);

// The place and zone the astronomy is computed for.
Observer ObserverFromSettings(const Settings& settings);

// ---- Safe table indexes -------------------------------------------------
// Documents and the registry image are taken as stored, without validation, so
// colourMode, starCountSetting, lockTarget and updateUnit may hold any value.
// Whoever uses one of them to index a table must go through these accessors;
// an out-of-range value maps to the named fallback and never leaves the table.

inline constexpr int kColourModeCount = 3;        // 0 colour, 1 standard, 2 red
inline constexpr int kStarCountChoices = 7;       // 0 "1st magnitude" .. 6 "7th magnitude"
inline constexpr int kLockTargetCount = 11;       // BodyId 0-9, 10 "Nothing"
inline constexpr int kUpdateUnitCount = 6;        // seconds .. years
inline constexpr int kLockTargetNothing = 10;

// colourMode in 0-2; anything else reads as 0 (colour display).
int ColourModeIndex(const Settings& settings);
// starCountSetting clamped to 0-6 (below 0 the fewest stars, above 6 the most).
int StarCountIndex(const Settings& settings);
// lockTarget in 0-10; anything else reads as 10 ("Nothing"): never follow a
// body the user did not choose.
int LockTargetIndex(const Settings& settings);
// updateUnit in 0-5; anything else reads as 0 (seconds), the smallest step.
int UpdateUnitIndex(const Settings& settings);
