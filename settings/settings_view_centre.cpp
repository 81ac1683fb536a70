/*
 * Converts the view centre between decimal degrees and the whole degrees and whole minutes kept in
 * Settings. StoreViewCentre splits both angles on the way in, and the two readers rebuild them on
 * the way out, so every value passes through both steps on a save and reload.
 */
#include "settings/settings_view_centre.h"

#include <cmath>

#include "settings/settings.h"

namespace {
constexpr double kMinutesPerDegree = 60.0;
}

ViewCentreParts SplitViewCentreAngle(double degrees) {
    const double magnitude = std::fabs(degrees);
    const double whole = std::trunc(magnitude);
    // Minutes are truncated, not rounded. For example, 10.9999 gives 10 degrees 59 minutes, and
    // anything below a whole minute is lost.
    const auto minutes = static_cast<int32_t>(std::trunc((magnitude - whole) * kMinutesPerDegree));
    const bool negative = degrees < 0.0;
    ViewCentreParts parts;
    // Tracing -12.75: magnitude 12.75, whole 12, minutes 45, so degrees becomes -12 and minutes
    // stays 45. The minutes take the sign only when the degrees are 0.
    parts.degrees = static_cast<int32_t>(negative ? -whole : whole);
    parts.minutes = (negative && parts.degrees == 0) ? -minutes : minutes;
    return parts;
}

double ViewCentreAngleFromParts(ViewCentreParts parts) {
    // Rebuilding -12 and 45: |−12| + 45/60 = 12.75, and the negative degrees turn it into -12.75.
    const double sum = std::fabs(static_cast<double>(parts.degrees)) + parts.minutes / kMinutesPerDegree;
    return parts.degrees < 0 ? -sum : sum;
}

void StoreViewCentre(Settings& settings, double altitudeDegrees, double azimuthDegrees) {
    const ViewCentreParts altitude = SplitViewCentreAngle(altitudeDegrees);
    const ViewCentreParts azimuth = SplitViewCentreAngle(azimuthDegrees);
    settings.viewAltitudeDegrees = altitude.degrees;
    settings.viewAltitudeMinutes = altitude.minutes;
    settings.viewAzimuthDegrees = azimuth.degrees;
    settings.viewAzimuthMinutes = azimuth.minutes;
}

double ViewCentreAltitude(const Settings& settings) {
    return ViewCentreAngleFromParts({settings.viewAltitudeDegrees, settings.viewAltitudeMinutes});
}

double ViewCentreAzimuth(const Settings& settings) {
    return ViewCentreAngleFromParts({settings.viewAzimuthDegrees, settings.viewAzimuthMinutes});
}
