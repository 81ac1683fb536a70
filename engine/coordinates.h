#pragma once
#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/time_base.h"

struct EquatorialRadians {
    double rightAscension = 0.0;  // [0, 2π)
    double declination = 0.0;
};

struct EquatorialHours {
    double rightAscension = 0.0;  // hours, [0, 24)
    double declination = 0.0;     // degrees
};

struct Horizontal {
    double azimuth = 0.0;   // radians, north through east, [0, 2π)
    double altitude = 0.0;  // radians, geometric (no refraction)
};

// Ecliptic longitude and latitude of date (radians) to equatorial (radians);
// computes the obliquity first when its cache is empty.
EquatorialRadians EclipticToEquatorial(TimeBase& time, double longitude, double latitude);

// Uses the cached local sidereal time and the cached sine and cosine of the latitude.
Horizontal EquatorialToHorizontal(const TimeBase& time, double rightAscensionHours, double declinationDegrees);
// The sines and cosines of a fixed catalogue place (right ascension, declination),
// worked out once when the catalogue is read.
struct FixedPlaceTrig {
    double sinRightAscension = 0.0, cosRightAscension = 1.0;
    double sinDeclination = 0.0, cosDeclination = 1.0;
};
FixedPlaceTrig FixedPlaceTrigOf(double rightAscensionHours, double declinationDegrees);

// The turn from the equator to the observer's horizon at the time base's local
// sidereal time and latitude (cached ones), worked out once for a whole catalogue.
struct SkyTurn {
    double sinSiderealTime = 0.0, cosSiderealTime = 1.0;
    double sinLatitude = 0.0, cosLatitude = 1.0;
};
SkyTurn SkyTurnOf(const TimeBase& time);

// A fixed place in the observer's sky, for the star catalogue: its position, and its
// direction as a unit vector (north, east and up components). It is the place of
// EquatorialToHorizontal to within rounding, found by turning the place's stored
// direction instead of taking sines and cosines of its hour angle (half the work).
struct FixedPlaceInSky {
    Horizontal position;
    double north = 0.0, east = 0.0, up = 0.0;
};
// The direction alone (position left unset): all a frame needs to place a star.
inline FixedPlaceInSky FixedDirectionInSkyOf(const SkyTurn& turn, const FixedPlaceTrig& place) {
    // The hour angle is the sidereal time less the right ascension.
    const double cosHourAngle =
        turn.cosSiderealTime * place.cosRightAscension + turn.sinSiderealTime * place.sinRightAscension;
    const double sinHourAngle =
        turn.sinSiderealTime * place.cosRightAscension - turn.cosSiderealTime * place.sinRightAscension;
    FixedPlaceInSky sky;
    sky.up = place.sinDeclination * turn.sinLatitude + place.cosDeclination * turn.cosLatitude * cosHourAngle;
    sky.north = place.sinDeclination * turn.cosLatitude - place.cosDeclination * cosHourAngle * turn.sinLatitude;
    sky.east = -place.cosDeclination * sinHourAngle;
    return sky;
}
inline FixedPlaceInSky FixedPlaceInSkyOf(const SkyTurn& turn, const FixedPlaceTrig& place) {
    FixedPlaceInSky sky = FixedDirectionInSkyOf(turn, place);
    sky.position.altitude = std::asin(std::clamp(sky.up, -1.0, 1.0));
    // The angle from north either way, westward ones counted back from the theories'
    // full circle as EquatorialToHorizontal counts them; atan is half the cost of atan2.
    constexpr double kPi = 3.14159265358979323846;
    double fromNorth = kPi / 2.0;
    if (sky.north != 0.0) {
        fromNorth = std::atan(std::abs(sky.east) / sky.north);
        if (sky.north < 0.0) fromNorth += kPi;
    }
    sky.position.azimuth = sky.east < 0.0 ? kFullCircle - fromNorth : fromNorth;
    return sky;
}
EquatorialHours HorizontalToEquatorial(const TimeBase& time, double azimuth, double altitude);

struct TopocentricPlace {
    double angle = 0.0;        // corrected hour angle, [0, 2π)
    double declination = 0.0;  // corrected declination, radians
};
// Moves a geocentric place (hour angle x, declination, radians) to the observer on
// the Earth's surface, for a body of horizontal parallax `parallax` (radians).
TopocentricPlace TopocentricCorrection(double hourAngle, double declination, double parallax,
                                       double latitudeDegrees, double heightMetres);
