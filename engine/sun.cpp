/*
 * Computes the Sun's apparent place from the time base's Julian centuries. It starts from the mean
 * longitude and anomaly and solves Kepler's equation for the true anomaly. It then adds
 * perturbation terms for Venus, Jupiter and the Moon. The geometric longitude, radius vector and
 * mean anomaly are cached in the TimeBase, and nutation is computed only if not yet present. The
 * apparent longitude is then turned into equatorial and then topocentric coordinates, which are
 * written to the Sun's BodyState.
 */
#include "engine/sun.h"

#include <cmath>

#include "engine/coordinates.h"
#include "engine/kepler.h"
#include "engine/nutation.h"
#include "engine/numeric.h"
#include "engine/topocentric_place.h"

namespace {
constexpr double kSunAberration = 0.00569;           // degrees
constexpr double kSunParallaxAtOneAU = 0.00004263452;  // radians
constexpr double kEarthOrbitSemiMajorAxis = 1.0000002; // AU
}  // namespace

void ComputeSun(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies) {
    double t = time.centuries;
    double t2 = t * t;
    double meanLongitude = 279.69668 + 360.0 * Fraction(100.0021359 * t) + 0.0003025 * t2;
    double meanAnomaly = 358.47583 + 360.0 * Fraction(99.99736042 * t) - (0.00015 + 0.0000033 * t) * t2;
    time.sunMeanAnomaly = ToRadians(meanAnomaly);
    double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    double eccentricAnomaly = 0.0;
    // SolveKepler returns the true anomaly and fills eccentricAnomaly through the reference; the
    // eccentric anomaly is needed below for the radius vector.
    double trueAnomaly = SolveKepler(time.sunMeanAnomaly, e, eccentricAnomaly);

    // Perturbations by Venus (A, B), Jupiter (C), the Moon (D) and long-period terms (E', H).
    double a = ToRadians(153.23 + 360.0 * Fraction(62.55209472 * t));
    double b = ToRadians(216.57 + 360.0 * Fraction(125.1041894 * t));
    double c = ToRadians(312.69 + 360.0 * Fraction(91.56766028 * t));
    double d = ToRadians(350.74 + 360.0 * Fraction(1236.853095 * t) - 0.00144 * t2);
    double e2 = ToRadians(231.19 + 20.2 * t);
    double h = ToRadians(353.4 + 360.0 * Fraction(183.1353208 * t));
    // dl is in degrees and is added to the longitude before conversion to radians; dr is in AU and
    // is added to the radius vector.
    double dl = 0.00134 * std::cos(a) + 0.00154 * std::cos(b) + 0.002 * std::cos(c) + 0.00179 * std::sin(d) +
                0.00178 * std::sin(e2);
    double dr = 0.00000543 * std::sin(a) + 0.00001575 * std::sin(b) + 0.00001627 * std::sin(c) +
                0.00003076 * std::cos(d) + 0.00000927 * std::sin(h);

    time.sunLongitude = NormalizeModulo(trueAnomaly + ToRadians(meanLongitude - meanAnomaly + dl), kFullCircle);
    // The radius is r = a(1 - e cos E): with e near 0.0167, it runs from about 0.983 AU to 1.017
    // AU over the year.
    time.sunRadius = kEarthOrbitSemiMajorAxis * (1.0 - e * std::cos(eccentricAnomaly)) + dr;

    // Nutation is filled in once per time base; if an earlier computation already set it, it is
    // reused here.
    if (time.nutationLongitude == kNotComputed) Nutation(time);
    Obliquity(time);
    // Annual aberration of about 20.5 arcseconds is subtracted in degrees.
    double apparentLongitude = ToDegrees(time.sunLongitude) + time.nutationLongitude - kSunAberration;
    EquatorialRadians geocentric = EclipticToEquatorial(time, ToRadians(apparentLongitude), 0.0);
    EquatorialHours place =
        TopocentricPlaceOf(time, civil, observer, geocentric, kSunParallaxAtOneAU / time.sunRadius);

    BodyState& sun = bodies[BodyId::Sun];
    sun.rightAscension = place.rightAscension;
    sun.declination = place.declination;
    // Magnitude, illuminated fraction and apparent diameter are left at zero for the Sun; distance
    // holds the radius vector in AU.
    sun.magnitude = 0.0f;
    sun.illuminatedFraction = 0.0f;
    sun.apparentDiameter = 0.0f;
    sun.distance = static_cast<float>(time.sunRadius);
}
