/*
 * Holds the program's single Settings instance and the functions around it. They give it start-up
 * defaults, turn it into the Observer the astronomy uses, and read its four table-index variables
 * so that an out-of-range value falls back instead of indexing past a table.
 */
#include "settings/settings.h"

#include <algorithm>

Settings gSettings;

namespace {

constexpr double kDefaultLatitude = 54.3;
constexpr double kDefaultLongitude = 5.5;
constexpr int32_t kDefaultViewAltitudeDegrees = 5;

// This is a half-open test: with count 3, the values 0, 1 and 2 pass, while 3 and -1 fail.
bool InTable(int value, int count) { return value >= 0 && value < count; }

}  // namespace

void ApplyDefaultSettings(Settings& settings) {
    settings.viewAltitudeDegrees = kDefaultViewAltitudeDegrees;
    settings.viewAzimuthDegrees = 0;
    settings.viewAltitudeMinutes = 0;
    settings.viewAzimuthMinutes = 0;
    settings.displayFlags[DisplayFlag::latitudeNorthCopy] = 1;
    settings.displayFlags[DisplayFlag::longitudeEastCopy] = 0;
    settings.displayFlags[DisplayFlag::firstRun] = 1;
    settings.longitude = kDefaultLongitude;
    settings.latitude = kDefaultLatitude;
    settings.zoneOffsetMinutes = 0;
    settings.daylightSaving = 0;
    // The default longitude is east-positive while the marker says "W": the
    // Set Location dialog shows 5 30 W and stores -5.5 when accepted.
    settings.longitudeEast = 0;
    settings.latitudeNorth = 1;
    // settings.record is not touched here, so the persisted image keeps its bytes until the next
    // PackSettings.
    ApplyDefaultDisplayFlags(settings.displayFlags);
}

Observer ObserverFromSettings(const Settings& settings) {
    // Only place and zone are copied. The hemisphere markers take no part, because the signs of
    // latitude and longitude already carry the hemisphere.
    Observer observer;
    observer.latitude = settings.latitude;
    observer.longitude = settings.longitude;
    observer.zoneOffsetMinutes = settings.zoneOffsetMinutes;
    observer.daylightSaving = settings.daylightSaving;
    return observer;
}

int ColourModeIndex(const Settings& settings) {
    return InTable(settings.colourMode, kColourModeCount) ? settings.colourMode : 0;
}

int StarCountIndex(const Settings& settings) {
    // This clamps rather than falling back, so 9 reads as 6 and -3 reads as 0.
    return std::clamp<int32_t>(settings.starCountSetting, 0, kStarCountChoices - 1);
}

int LockTargetIndex(const Settings& settings) {
    return InTable(settings.lockTarget, kLockTargetCount) ? settings.lockTarget : kLockTargetNothing;
}

int UpdateUnitIndex(const Settings& settings) {
    return InTable(settings.updateUnit, kUpdateUnitCount) ? settings.updateUnit : 0;
}
