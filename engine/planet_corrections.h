#pragma once
#include <array>

// Periodic corrections to a planet's orbit for one evaluation of its series.
// Every field is zero unless the planet's series sets it.
struct PlanetCorrections {
    double dl = 0.0;  // heliocentric longitude, degrees
    double dr = 0.0;  // radius vector, AU
    double dv = 0.0;  // longitude in the orbit, radians
    double de = 0.0;  // eccentricity, pure number
    double dM = 0.0;  // mean anomaly, radians
    double da = 0.0;  // semi-major axis, AU
    double db = 0.0;  // heliocentric latitude, radians (already converted: add as is)
};

// The periodic series of Jupiter, Saturn, Uranus and Neptune summed at one time, all
// four planets at once (they share most of their sines and cosines). T: Julian
// centuries since 1900 January 0.5.
struct OuterPlanetSeriesSums {
    std::array<double, 28> sums{};
};
OuterPlanetSeriesSums OuterPlanetSeriesAt(double T);

// Corrections of Jupiter (4), Saturn (5), Uranus (6) and Neptune (7) from the sums at T;
// any other body id gives all zeros. e: the planet's unperturbed eccentricity at T
// (enters the mean-anomaly correction).
PlanetCorrections OuterPlanetCorrections(int bodyId, const OuterPlanetSeriesSums& series, double e);
