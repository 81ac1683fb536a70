#pragma once

// Ecliptic longitude and latitude, radians.
struct EclipticPlace {
    double longitude = 0.0;
    double latitude = 0.0;
};

// A place referred to the mean ecliptic and equinox of J2000.0, carried to the mean
// ecliptic and equinox of the date `centuriesFromJ2000` Julian centuries later
// (rigorous rotation with the IAU 1976 precession angles η, Π, p). Longitude in [0, 2π).
EclipticPlace PrecessEclipticFromJ2000(EclipticPlace place, double centuriesFromJ2000);
