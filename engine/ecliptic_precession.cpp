/*
 * Carries an ecliptic place from the mean ecliptic and equinox of J2000 to those of a date in one
 * rotation. Three precession angles are polynomials in the century count, and the place is then
 * turned about the axis they define.
 */
#include "engine/ecliptic_precession.h"

#include <cmath>

#include "engine/numeric.h"

EclipticPlace PrecessEclipticFromJ2000(EclipticPlace place, double centuriesFromJ2000) {
    const double t = centuriesFromJ2000;
    // Inclination of the ecliptic of date on that of J2000, the longitude of the
    // axis of that rotation, and the general precession in longitude.
    const double eta = ((0.000060 * t - 0.03302) * t + 47.0029) * t * kRadiansPerArcsecondExact;
    const double pi = 174.876384 * kRadiansPerDegreeExact + (0.03536 * t - 869.8089) * t * kRadiansPerArcsecondExact;
    const double p = ((-0.000006 * t + 1.11113) * t + 5029.0966) * t * kRadiansPerArcsecondExact;

    // At t = 0 both eta and p are zero, so a and b become cosβ·sin(Π−λ) and cosβ·cos(Π−λ), and the
    // longitude comes back as Π − (Π − λ) = λ, unchanged.
    const double cosEta = std::cos(eta), sinEta = std::sin(eta);
    const double cosBeta = std::cos(place.latitude), sinBeta = std::sin(place.latitude);
    const double sinAxis = std::sin(pi - place.longitude), cosAxis = std::cos(pi - place.longitude);
    const double a = cosEta * cosBeta * sinAxis - sinEta * sinBeta;
    const double b = cosBeta * cosAxis;
    const double c = cosEta * sinBeta + sinEta * cosBeta * sinAxis;

    EclipticPlace result;
    double longitude = p + pi - std::atan2(a, b);
    // fmod keeps the sign of a negative sum, so −0.1 is brought to 2π − 0.1 by the line below.
    longitude = std::fmod(longitude, 2.0 * kPi);
    result.longitude = longitude < 0.0 ? longitude + 2.0 * kPi : longitude;
    result.latitude = std::asin(c);
    return result;
}
