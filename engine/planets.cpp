#include "engine/planets.h"

#include <cmath>

#include "engine/coordinates.h"
#include "engine/ecliptic_precession.h"
#include "engine/inner_perturbations.h"
#include "engine/kepler.h"
#include "engine/nutation.h"
#include "engine/numeric.h"
#include "engine/planet_corrections.h"
#include "engine/planet_elements.h"
#include "engine/pluto_series.h"
#include "engine/sun.h"

namespace {
constexpr double kDegreesPerRevolution = 360.0;
constexpr double kMeanDailyMotionPerRevolution = 0.009856263;  // degrees/day per revolution/century
constexpr double kLightDaysPerAU = 0.005775518;
constexpr double kAberrationConstant = 0.000099387;  // radians
constexpr int kPlanetCount = 8;
constexpr int kPluto = static_cast<int>(BodyId::Pluto);
constexpr int kLastInnerPlanet = static_cast<int>(BodyId::Mars);
// Centuries from 1900 January 0.5 to J2000.0.
constexpr double kCenturiesTo2000 = (2451545.0 - kEpoch1900) / kDaysPerCentury;

// Elements of one planet at T, angles in degrees.
struct PlanetElements {
    double meanLongitude, dailyMotion, perihelion, eccentricity, inclination, node;
};

double Cubic(const double (&c)[4], double t) { return c[0] + ((c[3] * t + c[2]) * t + c[1]) * t; }

PlanetElements ElementsAt(const PlanetElementTable& table, double t) {
    const double (&l)[4] = table.longitude;
    PlanetElements el;
    el.meanLongitude =
        NormalizeModulo(l[0] + kDegreesPerRevolution * Fraction(l[1] * t) + (l[3] * t + l[2]) * t * t,
                        kDegreesPerRevolution);
    el.dailyMotion = kMeanDailyMotionPerRevolution * l[1] + (l[2] + l[3]) / kDaysPerCentury;
    el.perihelion = Cubic(table.perihelion, t);
    el.eccentricity = Cubic(table.eccentricity, t);
    el.inclination = Cubic(table.inclination, t);
    el.node = Cubic(table.node, t);
    return el;
}

// Heliocentric place of one planet and its distance from the Earth, for one light-time pass.
struct HeliocentricPass {
    double longitude;   // l, radians
    double latitude;    // ψ, radians
    double radius;      // r including Δr, AU
    double distance;    // Δ from the Earth, AU
};

// Heliocentric place of planet p from its elements and series, the mean anomalies
// taken light time τ (days) earlier; the distance is left to the caller. The series
// of the planets beyond Mars hang on t alone: the caller gives them (`outer`).
HeliocentricPass KeplerPass(int p, const PlanetElements (&elements)[kPlanetCount + 1], double lightTime,
                            double earthAnomaly, double t, const PlanetCorrections& outer) {
    const PlanetElementTable& table = kPlanetElements[p - 1];
    const PlanetElements& el = elements[p];
    double meanAnomalies[kPlanetCount + 1] = {};
    for (int j = 1; j <= kPlanetCount; ++j)
        meanAnomalies[j] =
            ToRadians(elements[j].meanLongitude - elements[j].perihelion - elements[j].dailyMotion * lightTime);
    PlanetCorrections c = p <= kLastInnerPlanet ? InnerPlanetCorrections(p, meanAnomalies, earthAnomaly, t) : outer;
    double e = el.eccentricity + c.de;
    double eccentricAnomaly = 0.0;
    double nu = SolveKepler(meanAnomalies[p] + c.dM, e, eccentricAnomaly);
    double r = (table.semiMajorAxis + c.da) * (1.0 - e * e) / (1.0 + e * std::cos(nu));
    double u = ToRadians(ToDegrees(nu) + el.perihelion + ToDegrees(c.dv - c.dM));
    double w = u - ToRadians(el.node);
    r += c.dr;
    double inclination = ToRadians(el.inclination);
    HeliocentricPass pass{};
    // The series give Δb in radians already.
    pass.latitude = std::asin(std::sin(w) * std::sin(inclination)) + c.db;
    double l = std::atan(std::sin(w) * std::cos(inclination) / std::cos(w)) + ToRadians(el.node) + ToRadians(c.dl);
    if (std::cos(w) < 0) l += kHalfCircle;
    if (l > kFullCircle) l -= kFullCircle;
    pass.longitude = l;
    pass.radius = r;
    return pass;
}

// Δ from the Earth at heliocentric longitude L⊕ (radians) and radius R (AU).
double DistanceFromEarth(const HeliocentricPass& pass, double earthLongitude, double earthRadius) {
    const double dl = pass.longitude - earthLongitude;
    return std::sqrt(earthRadius * earthRadius + pass.radius * pass.radius -
                     2.0 * earthRadius * pass.radius * std::cos(pass.latitude) * std::cos(dl));
}

// Pluto from its periodic series at the light-time retarded instant, carried from
// the ecliptic of J2000 to that of the date. t: centuries since 1900 January 0.5.
HeliocentricPass PlutoPassFromSeries(double t, double lightTimeDays) {
    const double centuriesFromJ2000 = t - kCenturiesTo2000;
    const PlutoHeliocentricPlace place = PlutoHeliocentric(centuriesFromJ2000 - lightTimeDays / kDaysPerCentury);
    const EclipticPlace ofDate = PrecessEclipticFromJ2000({place.longitude, place.latitude}, centuriesFromJ2000);
    return {ofDate.longitude, ofDate.latitude, place.radius, 0.0};
}
}  // namespace

void ComputePlanets(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies) {
    if (time.sunLongitude == kNotComputed) ComputeSun(time, civil, observer, bodies);
    if (time.nutationLongitude == kNotComputed) Nutation(time);
    double t = time.centuries;
    double earthAnomaly = time.sunMeanAnomaly;
    double earthRadius = time.sunRadius;
    double earthLongitude = time.sunLongitude + kHalfCircle;
    bodies[BodyId::Sun].helioLongitude = NormalizeModulo(earthLongitude, kFullCircle);

    PlanetElements elements[kPlanetCount + 1];
    for (int p = 1; p <= kPlanetCount; ++p) elements[p] = ElementsAt(kPlanetElements[p - 1], t);

    const OuterPlanetSeriesSums outerSeries = OuterPlanetSeriesAt(t);

    // Between 1885 and 2099 Pluto follows its series; outside them its fixed elements.
    const bool plutoFromSeries = PlutoSeriesCovers(kEpoch1900 + t * kDaysPerCentury);
    double lightTime = 0.0;  // days; carried from one planet to the next as its first guess
    for (int p = 1; p <= kPlanetCount; ++p) {
        const PlanetElementTable& table = kPlanetElements[p - 1];
        HeliocentricPass pass{};
        HeliocentricPass firstPass{};
        const PlanetCorrections outer =
            p > kLastInnerPlanet ? OuterPlanetCorrections(p, outerSeries, elements[p].eccentricity) : PlanetCorrections{};
        for (int k = 1; k <= 2; ++k) {
            pass = p == kPluto && plutoFromSeries ? PlutoPassFromSeries(t, lightTime)
                                                  : KeplerPass(p, elements, lightTime, earthAnomaly, t, outer);
            pass.distance = DistanceFromEarth(pass, earthLongitude, earthRadius);
            lightTime = kLightDaysPerAU * pass.distance;
            if (k == 1) firstPass = pass;
        }

        double projected = pass.radius * std::cos(pass.latitude);
        double dl = pass.longitude - earthLongitude;
        double lambda;
        if (p > 2) {
            lambda = std::atan(earthRadius * std::sin(dl) / (projected - earthRadius * std::cos(dl))) + pass.longitude;
        } else {
            lambda = std::atan(-projected * std::sin(dl) / (earthRadius - projected * std::cos(dl))) +
                     earthLongitude + kHalfCircle;
        }
        lambda = NormalizeModulo(lambda, kFullCircle);
        double beta = std::atan(projected * std::sin(pass.latitude) * std::sin(lambda - pass.longitude) /
                                (std::cos(pass.latitude) * earthRadius * std::sin(dl)));
        lambda += ToRadians(time.nutationLongitude);
        double theta = earthLongitude + kHalfCircle - lambda;
        lambda -= kAberrationConstant * std::cos(theta) / std::cos(beta);
        beta -= kAberrationConstant * std::sin(theta) * std::sin(beta);

        EquatorialRadians equatorial = EclipticToEquatorial(time, lambda, beta);
        double illuminated = 0.5 * (1.0 + std::cos(lambda - pass.longitude));

        BodyState& body = bodies[p];
        body.rightAscension = ToDegrees(equatorial.rightAscension) / 15.0;
        body.declination = ToDegrees(equatorial.declination);
        body.apparentDiameter =
            static_cast<float>(FloorValue(10.0 * table.diameterAtOneAU / pass.distance + 0.5) / 10.0);
        body.illuminatedFraction = static_cast<float>(illuminated);
        body.magnitude = static_cast<float>(table.magnitudeAtOneAU +
                                            5.0 * std::log10(pass.radius * pass.distance / std::sqrt(illuminated)));
        body.distance = static_cast<float>(firstPass.distance);
        body.helioLongitude = static_cast<float>(NormalizeModulo(firstPass.longitude, kFullCircle));
    }
}
