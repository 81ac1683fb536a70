#pragma once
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
EquatorialHours HorizontalToEquatorial(const TimeBase& time, double azimuth, double altitude);

struct TopocentricPlace {
    double angle = 0.0;        // corrected hour angle, [0, 2π)
    double declination = 0.0;  // corrected declination, radians
};
// Moves a geocentric place (hour angle x, declination, radians) to the observer on
// the Earth's surface, for a body of horizontal parallax `parallax` (radians).
TopocentricPlace TopocentricCorrection(double hourAngle, double declination, double parallax,
                                       double latitudeDegrees, double heightMetres);
