#pragma once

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

// Series of Jupiter (4), Saturn (5), Uranus (6) and Neptune (7); any other body
// id gives all zeros. T: Julian centuries since 1900 January 0.5; e: the planet's
// unperturbed eccentricity at T (enters the mean-anomaly correction).
PlanetCorrections OuterPlanetCorrections(int bodyId, double T, double e);
