/*
 * Computes nutation in longitude and obliquity from a short trigonometric series in time, and the
 * true obliquity of the ecliptic from it. NutationAt evaluates the series. Nutation gets the
 * angles through a thread-local KeptValue keyed on the time base's centuries and writes both into
 * the time base. Obliquity fills the time base's obliquity slot, running Nutation first if the
 * obliquity nutation is still unset.
 */
#include "engine/nutation.h"

#include <cmath>

#include "engine/kept_value.h"
#include "engine/numeric.h"

namespace {
constexpr double kArcsecondsPerDegree = 3600.0;

// Δψ and Δε, degrees, at one time.
struct NutationAngles {
    double longitude = 0.0;
    double obliquity = 0.0;
};

NutationAngles NutationAt(double t) {
    double t2 = t * t;
    // Mean arguments, degrees: Sun's and Moon's mean longitudes, their mean anomalies, the node.
    double sunLongitude = ToRadians(279.6967 + 360.0 * Fraction(100.0021358 * t) + 0.000303 * t2);
    double moonLongitude = ToRadians(270.4342 + 360.0 * Fraction(1336.855231 * t) - 0.001133 * t2);
    double sunAnomaly = ToRadians(358.4758 + 360.0 * Fraction(99.99736056 * t) - 0.00015 * t2);
    double moonAnomaly = ToRadians(296.1046 + 360.0 * Fraction(1325.552359 * t) + 0.009192 * t2);
    double node = ToRadians(259.1833 - 360.0 * Fraction(5.372616667 * t) + 0.002078 * t2);
    double l2 = 2.0 * sunLongitude;
    double m2 = 2.0 * moonLongitude;
    double n2 = 2.0 * node;

    // Coefficients are arcseconds; the t-dependent ones let the main amplitudes drift slowly over
    // the centuries.
    double dpsi = (-17.2327 - 0.01737 * t) * std::sin(node)
                + (-1.2729 - 0.00013 * t) * std::sin(l2)
                + 0.2088 * std::sin(n2)
                - 0.2037 * std::sin(m2)
                + (0.1261 - 0.00031 * t) * std::sin(sunAnomaly)
                + 0.0675 * std::sin(moonAnomaly)
                - (0.0497 - 0.00012 * t) * std::sin(l2 + sunAnomaly)
                - 0.0342 * std::sin(m2 - node)
                - 0.0261 * std::sin(m2 + moonAnomaly)
                + 0.0214 * std::sin(l2 - sunAnomaly)
                - 0.0149 * std::sin(l2 - m2 + moonAnomaly)
                + 0.0124 * std::sin(l2 - node)
                + 0.0114 * std::sin(m2 - moonAnomaly);
    double deps = (9.21 + 0.00091 * t) * std::cos(node)
                + (0.5522 - 0.00029 * t) * std::cos(l2)
                - 0.0904 * std::cos(n2)
                + 0.0884 * std::cos(m2)
                + 0.0216 * std::cos(l2 + sunAnomaly)
                + 0.0183 * std::cos(m2 - node)
                + 0.0113 * std::cos(m2 + moonAnomaly)
                - 0.0093 * std::cos(l2 - sunAnomaly)
                - 0.0066 * std::cos(l2 - node);
    // Arcseconds to degrees, e.g. the leading -17.2327" amplitude becomes about -0.0047869°.
    return {dpsi / kArcsecondsPerDegree, deps / kArcsecondsPerDegree};
}

// The Sun, the Moon, the planets and the apparent places of one instant each ask for the
// nutation of that instant, each with a time base of its own.
thread_local KeptValue<double, NutationAngles> tNutation;
}  // namespace

void Nutation(TimeBase& time) {
    // Both doubles are copied into the time base straight away, so it keeps its own values.
    const NutationAngles& angles = tNutation.At(time.centuries, NutationAt);
    time.nutationLongitude = angles.longitude;
    time.nutationObliquity = angles.obliquity;
}

double Obliquity(TimeBase& time) {
    // A slot not equal to kNotComputed is returned as is, so a later change to nutationObliquity
    // does not reach it.
    if (time.obliquity != kNotComputed) return time.obliquity;
    if (time.nutationObliquity == kNotComputed) Nutation(time);
    double t = time.centuries - 1.0;  // centuries since 2000 January 1.5
    // Mean obliquity polynomial in arcseconds, scaled to degrees, plus Δε; at t = 0 this is
    // 23.43929167° + Δε.
    time.obliquity = 23.43929167 - ((-0.00181 * t + 0.0006) * t + 46.815) * t / kArcsecondsPerDegree +
                     time.nutationObliquity;
    return time.obliquity;
}
