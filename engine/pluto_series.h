#pragma once

// Pluto's heliocentric place from its periodic series in the mean longitudes of
// Jupiter, Saturn and Pluto (43 terms), referred to the ecliptic and equinox of
// J2000. The series holds for the years 1885 to 2099 only.
struct PlutoHeliocentricPlace {
    double longitude = 0.0;  // radians, [0, 2π)
    double latitude = 0.0;   // radians
    double radius = 0.0;     // AU
};

// Julian dates (universal time) of 1885 January 1, 0h and 2100 January 1, 0h.
inline constexpr double kPlutoSeriesFirstJulianDate = 2409542.5;
inline constexpr double kPlutoSeriesEndJulianDate = 2488069.5;

// True when the series covers the Julian date (first inclusive, end exclusive).
bool PlutoSeriesCovers(double julianDate);

// The place at Julian centuries from J2000.0 (2000 January 1.5).
PlutoHeliocentricPlace PlutoHeliocentric(double centuriesFromJ2000);
