/*
 * Converts between ecliptic, equatorial and horizontal coordinates, and shifts a near body's place
 * to what the observer sees from the Earth's surface. The horizontal conversions read the local
 * sidereal time and the latitude's sine and cosine stored in the TimeBase, so these must be set
 * first, as ComputeAll does. EclipticToEquatorial takes the obliquity through the same TimeBase.
 * The observer's offset from the Earth's centre is kept per thread, keyed by latitude and height.
 */
#include "engine/coordinates.h"

#include <algorithm>
#include <cmath>

#include "engine/kept_value.h"
#include "engine/nutation.h"
#include "engine/numeric.h"

namespace {
// These floors keep the divisions below finite. cos β reaches 0 at an ecliptic pole, and cos φ
// cos(altitude) or cos φ cos δ reaches 0 at a pole or at the zenith. Each is raised to its floor,
// and the clamps absorb any overshoot this causes.
constexpr double kSmallestCosLatitude = 1e-20;
constexpr double kSmallestHorizontalDenominator = 1e-50;
constexpr double kSmallestEquatorialDenominator = 1e-10;
constexpr double kEarthEquatorialRadiusMetres = 6378140.0;
constexpr double kEarthPolarRatio = 0.996647;  // polar over equatorial radius
constexpr double kTopocentricFullCircle = 6.283185308;

// acos of a value that rounding may push slightly outside [-1, 1].
double ClampedAcos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

// Where the observer stands from the Earth's centre, in equatorial radii: ρ sin φ' and ρ cos φ'.
struct GeocentricObserver {
    double rhoSin = 0.0;
    double rhoCos = 0.0;
};

// Compared member by member through the defaulted ==, so any change in latitude or height, however
// small, counts as a new place.
struct ObserverPlace {
    double latitudeDegrees = 0.0;
    double heightMetres = 0.0;
    bool operator==(const ObserverPlace&) const = default;
};

// u is the reduced latitude from the polar ratio, and the height is added as a fraction s of the
// equatorial radius. Example: at latitude 0 and height 0, u is 0, which gives rhoSin 0 and rhoCos
// 1.
GeocentricObserver GeocentricObserverAt(const ObserverPlace& place) {
    double phi = ToRadians(place.latitudeDegrees);
    double s = place.heightMetres / kEarthEquatorialRadiusMetres;
    double u = std::atan(kEarthPolarRatio * std::sin(phi) / std::cos(phi));
    return {kEarthPolarRatio * std::sin(u) + s * std::sin(phi), std::cos(u) + s * std::cos(phi)};
}

// Every near body of every instant is seen from the same place.
thread_local KeptValue<ObserverPlace, GeocentricObserver> tGeocentricObserver;
}  // namespace

// Takes and returns radians. atan covers only ±90°, so half a circle is added when cos λ < 0, and
// the sum is then reduced into one circle. Example: λ = π and β = 0 give atan(-0) = 0, plus π, so
// the right ascension is π, or 12 hours.
EquatorialRadians EclipticToEquatorial(TimeBase& time, double longitude, double latitude) {
    double epsilon = ToRadians(Obliquity(time));
    double cosBeta = std::cos(latitude);
    if (std::abs(cosBeta) < kSmallestCosLatitude) cosBeta = kSmallestCosLatitude;
    double sinBeta = std::sin(latitude);
    double tanBeta = sinBeta / cosBeta;
    double sinEps = std::sin(epsilon);
    double cosEps = std::cos(epsilon);
    EquatorialRadians result;
    result.declination = std::asin(std::clamp(sinBeta * cosEps + cosBeta * sinEps * std::sin(longitude), -1.0, 1.0));
    double cosLambda = std::cos(longitude);
    double alpha = std::atan((std::sin(longitude) * cosEps - tanBeta * sinEps) / cosLambda);
    if (cosLambda < 0) alpha += kHalfCircle;
    result.rightAscension = NormalizeModulo(alpha, kFullCircle);
    return result;
}

// The hour angle is the sidereal time less the right ascension, normalized in hours and then
// turned into degrees. acos gives only 0 to π, so when sin H > 0 (west of the meridian) the
// azimuth is mirrored to 2π less that value. Example: an object on the equator seen from latitude
// 0 at H = 6h has altitude 0, acos gives π/2, and the mirror gives 3π/2, which is due west.
Horizontal EquatorialToHorizontal(const TimeBase& time, double rightAscensionHours, double declinationDegrees) {
    double hourAngle = ToRadians(15.0 * NormalizeHours(time.localSiderealTime - rightAscensionHours));
    double delta = ToRadians(declinationDegrees);
    double sinDelta = std::sin(delta);
    double sinAlt = sinDelta * time.sinLatitude + std::cos(delta) * time.cosLatitude * std::cos(hourAngle);
    Horizontal result;
    result.altitude = std::asin(std::clamp(sinAlt, -1.0, 1.0));
    double q = time.cosLatitude * std::cos(result.altitude);
    if (q < kSmallestHorizontalDenominator) q = kSmallestHorizontalDenominator;
    double azimuth = ClampedAcos((sinDelta - time.sinLatitude * sinAlt) / q);
    if (std::sin(hourAngle) > 0) azimuth = kFullCircle - azimuth;
    result.azimuth = azimuth;
    return result;
}

// Right ascension in hours is multiplied by 15 to get degrees before the conversion to radians.
// The result holds sin α, cos α, sin δ and cos δ in that order.
FixedPlaceTrig FixedPlaceTrigOf(double rightAscensionHours, double declinationDegrees) {
    const double alpha = ToRadians(15.0 * rightAscensionHours), delta = ToRadians(declinationDegrees);
    return {std::sin(alpha), std::cos(alpha), std::sin(delta), std::cos(delta)};
}

// SkyTurnOf changes with every tick of the sidereal time, while FixedPlaceTrigOf changes only with
// the date. Keeping them separate is what lets the label tables reuse their apparent-place trig
// between ticks.
SkyTurn SkyTurnOf(const TimeBase& time) {
    const double sidereal = ToRadians(15.0 * time.localSiderealTime);
    return {std::sin(sidereal), std::cos(sidereal), time.sinLatitude, time.cosLatitude};
}

// Reverses EquatorialToHorizontal. It takes azimuth and altitude in radians and returns right
// ascension in hours and declination in degrees. When sin A > 0 (the eastern half of the sky) the
// hour angle becomes 2π less its value, so it lies east of the meridian, and the right ascension
// is then the sidereal time less that hour angle.
EquatorialHours HorizontalToEquatorial(const TimeBase& time, double azimuth, double altitude) {
    double sinAlt = std::sin(altitude);
    double sinDelta = sinAlt * time.sinLatitude + std::cos(altitude) * time.cosLatitude * std::cos(azimuth);
    double delta = std::asin(std::clamp(sinDelta, -1.0, 1.0));
    double q = time.cosLatitude * std::cos(delta);
    if (q < kSmallestEquatorialDenominator) q = kSmallestEquatorialDenominator;
    double hourAngle = ClampedAcos((sinAlt - time.sinLatitude * sinDelta) / q);
    if (std::sin(azimuth) > 0) hourAngle = kFullCircle - hourAngle;
    EquatorialHours result;
    result.rightAscension = NormalizeHours(time.localSiderealTime - ToDegrees(hourAngle) / 15.0);
    result.declination = ToDegrees(delta);
    return result;
}

// Takes hour angle, declination and parallax in radians. r = 1/sin(parallax) is the distance in
// Earth radii, and shift is the change in hour angle from seeing the body off the Earth's centre.
// Example: from the equator at height 0 (rhoSin 0, rhoCos 1), a body on the meridian gets no
// shift, and its declination becomes atan(r sin δ / (r cos δ - 1)).
TopocentricPlace TopocentricCorrection(double hourAngle, double declination, double parallax,
                                       double latitudeDegrees, double heightMetres) {
    // The observer's offset is looked up through tGeocentricObserver, keyed by latitude and
    // height, with GeocentricObserverAt supplied as the way to compute it.
    const GeocentricObserver& observer =
        tGeocentricObserver.At({latitudeDegrees, heightMetres}, GeocentricObserverAt);
    const double rhoSin = observer.rhoSin, rhoCos = observer.rhoCos;
    double r = 1.0 / std::sin(parallax);  // distance in Earth radii
    double shift = std::atan(rhoCos * std::sin(hourAngle) / (r * std::cos(declination) - rhoCos * std::cos(hourAngle)));
    TopocentricPlace place;
    place.angle = NormalizeModulo(hourAngle + shift, kTopocentricFullCircle);
    place.declination = std::atan(std::cos(place.angle) * (r * std::sin(declination) - rhoSin) /
                                  (r * std::cos(declination) * std::cos(hourAngle) - rhoCos));
    return place;
}
