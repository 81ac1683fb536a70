#include "engine/apparent_place.h"

#include <cmath>

#include "engine/nutation.h"
#include "engine/numeric.h"

namespace {

constexpr double kRadiansPerArcsecond = kRadiansPerDegree / 3600.0;
constexpr double kYearsPerCentury = 100.0;
// Constant of aberration, arcseconds: the Earth's mean orbital speed over the speed of light.
constexpr double kAberrationConstant = 20.49552;

using Matrix = double[3][3];

// Rotations of the frame (not of the vector) about the x, y and z axes by `angle` radians.
void FrameRotationX(double angle, Matrix m) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double r[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
}
void FrameRotationY(double angle, Matrix m) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double r[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
}
void FrameRotationZ(double angle, Matrix m) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double r[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
}

// result = a * b (result may not alias a or b).
void Multiply(const Matrix a, const Matrix b, Matrix result) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) result[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// Product of the frame rotations, applied right to left.
void Chain(const Matrix first, const Matrix second, const Matrix third, Matrix result) {
    Matrix partial;
    Multiply(second, first, partial);
    Multiply(third, partial, result);
}

// Precession from J2000 to the mean equator and equinox of date (IAU 1976 angles), t in
// Julian centuries from J2000.
void PrecessionMatrix(double t, Matrix result) {
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * t) * t) * t * kRadiansPerArcsecond;
    const double z = (2306.2181 + (1.09468 + 0.018203 * t) * t) * t * kRadiansPerArcsecond;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * t) * t) * t * kRadiansPerArcsecond;
    Matrix a, b, c;
    FrameRotationZ(-zeta, a);
    FrameRotationY(theta, b);
    FrameRotationZ(-z, c);
    Chain(a, b, c, result);
}

// Nutation from the mean to the true equator and equinox of date (radians).
void NutationMatrix(double meanObliquity, double trueObliquity, double nutationLongitude, Matrix result) {
    Matrix a, b, c;
    FrameRotationX(meanObliquity, a);
    FrameRotationZ(-nutationLongitude, b);
    FrameRotationX(-trueObliquity, c);
    Chain(a, b, c, result);
}

// The Earth's velocity over the speed of light in equatorial coordinates of date,
// from the Sun's geometric longitude (low-precision theory: a hundredth of a degree
// moves the aberration by a thousandth of an arcsecond), with the orbit's eccentricity.
void EarthVelocity(double t, double trueObliquity, double velocity[3]) {
    const double meanLongitude = ToRadians(280.46646 + (36000.76983 + 0.0003032 * t) * t);
    const double meanAnomaly = ToRadians(357.52911 + (35999.05029 - 0.0001537 * t) * t);
    const double centre = ToRadians((1.914602 - 0.004817 * t) * std::sin(meanAnomaly) +
                                    (0.019993 - 0.000101 * t) * std::sin(2.0 * meanAnomaly) +
                                    0.000289 * std::sin(3.0 * meanAnomaly));
    const double sunLongitude = meanLongitude + centre;
    const double eccentricity = 0.016708634 - 0.000042037 * t;
    const double perihelion = ToRadians(102.93735 + 1.71946 * t);
    const double kappa = kAberrationConstant * kRadiansPerArcsecond;
    const double along = std::sin(sunLongitude) - eccentricity * std::sin(perihelion);
    const double across = std::cos(sunLongitude) - eccentricity * std::cos(perihelion);
    velocity[0] = kappa * along;
    velocity[1] = -kappa * across * std::cos(trueObliquity);
    velocity[2] = -kappa * across * std::sin(trueObliquity);
}

UnitVector Normalised(double x, double y, double z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    return {x / length, y / length, z / length};
}

}  // namespace

ApparentPlaceFrame ApparentPlaceFrameAt(double centuries) {
    ApparentPlaceFrame frame;
    frame.valid = true;
    frame.centuries = centuries;
    const double t = centuries - 1.0;  // Julian centuries since J2000 (JD 2451545.0)
    frame.yearsSince2000 = t * kYearsPerCentury;

    TimeBase nutationTime;
    nutationTime.centuries = centuries;
    const double trueObliquity = ToRadians(Obliquity(nutationTime));
    const double meanObliquity = trueObliquity - ToRadians(nutationTime.nutationObliquity);
    const double nutationLongitude = ToRadians(nutationTime.nutationLongitude);

    Matrix precession, nutation;
    PrecessionMatrix(t, precession);
    NutationMatrix(meanObliquity, trueObliquity, nutationLongitude, nutation);
    Multiply(nutation, precession, frame.rotation);
    EarthVelocity(t, trueObliquity, frame.velocity);
    frame.equationOfEquinoxes = nutationTime.nutationLongitude * std::cos(trueObliquity) / 15.0;
    frame.sinEquationOfEquinoxes = std::sin(ToRadians(15.0 * frame.equationOfEquinoxes));
    frame.cosEquationOfEquinoxes = std::cos(ToRadians(15.0 * frame.equationOfEquinoxes));
    return frame;
}

ApparentPlaceFrame ApparentPlaceFrameOf(const TimeBase& time) {
    const ApparentPlaceFrame& kept = time.apparentFrame;
    if (kept.valid && std::abs(kept.centuries - time.centuries) <= kApparentFrameLifeCenturies) return kept;
    return ApparentPlaceFrameAt(time.centuries);
}

bool RefreshApparentPlaceFrame(TimeBase& time) {
    const ApparentPlaceFrame& kept = time.apparentFrame;
    if (kept.valid && std::abs(kept.centuries - time.centuries) <= kApparentFrameLifeCenturies) return false;
    time.apparentFrame = ApparentPlaceFrameAt(time.centuries);
    return true;
}

UnitVector ApparentDirection(const ApparentPlaceFrame& frame, const CataloguePlace& place) {
    const double alpha = ToRadians(15.0 * place.rightAscension), delta = ToRadians(place.declination);
    const double sinA = std::sin(alpha), cosA = std::cos(alpha), sinD = std::sin(delta), cosD = std::cos(delta);
    // The place carried along the sky by its proper motion (east and north components).
    const double east = place.properMotionRa * kRadiansPerArcsecond * frame.yearsSince2000;
    const double north = place.properMotionDec * kRadiansPerArcsecond * frame.yearsSince2000;
    const double j2000[3] = {cosD * cosA - east * sinA - north * sinD * cosA,
                             cosD * sinA + east * cosA - north * sinD * sinA, sinD + north * cosD};
    double ofDate[3];
    for (int i = 0; i < 3; ++i)
        ofDate[i] = frame.rotation[i][0] * j2000[0] + frame.rotation[i][1] * j2000[1] + frame.rotation[i][2] * j2000[2];
    const UnitVector geometric = Normalised(ofDate[0], ofDate[1], ofDate[2]);
    // Annual aberration: the light seems to come from ahead of the Earth's motion.
    return Normalised(geometric.x + frame.velocity[0], geometric.y + frame.velocity[1],
                      geometric.z + frame.velocity[2]);
}

EquatorialHours ApparentPlaceIn(const ApparentPlaceFrame& frame, const CataloguePlace& place) {
    const UnitVector v = ApparentDirection(frame, place);
    EquatorialHours result;
    const double alpha = std::atan2(v.y, v.x);
    result.rightAscension = NormalizeHours(ToDegrees(alpha) / 15.0);
    result.declination = ToDegrees(std::atan2(v.z, std::hypot(v.x, v.y)));
    return result;
}

EquatorialHours ApparentPlaceOfDate(const CataloguePlace& place, double centuries) {
    return ApparentPlaceIn(ApparentPlaceFrameAt(centuries), place);
}

FixedPlaceTrig SkyTurnTrigOf(const ApparentPlaceFrame& frame, const UnitVector& apparent) {
    const double cosE = frame.cosEquationOfEquinoxes, sinE = frame.sinEquationOfEquinoxes;
    const double x = apparent.x * cosE + apparent.y * sinE;
    const double y = apparent.y * cosE - apparent.x * sinE;
    const double cosDelta = std::hypot(x, y);
    FixedPlaceTrig trig;
    trig.sinDeclination = apparent.z;
    trig.cosDeclination = cosDelta;
    if (cosDelta > 0.0) {
        trig.sinRightAscension = y / cosDelta;
        trig.cosRightAscension = x / cosDelta;
    }
    return trig;
}

Horizontal HorizontalOfCataloguePlace(const TimeBase& time, const ApparentPlaceFrame& frame,
                                      const CataloguePlace& place) {
    return FixedPlaceInSkyOf(SkyTurnOf(time), SkyTurnTrigOf(frame, ApparentDirection(frame, place))).position;
}

Horizontal HorizontalOfApparentPlace(const TimeBase& time, const EquatorialHours& apparent) {
    // The sidereal time kept is the mean one: the hour angle takes the equation of the equinoxes.
    return EquatorialToHorizontal(time, apparent.rightAscension - ApparentPlaceFrameOf(time).equationOfEquinoxes,
                                  apparent.declination);
}
