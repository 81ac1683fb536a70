/*
 * Converts a local civil time into a day count from 2000 January 1.5, then gives the east–west
 * offsets of Jupiter's four large moons at that count. JupiterMoonOffsets places Earth and Jupiter
 * on simplified orbits and finds the distance between them. It backs the time off by the light
 * travel over that distance, then sets each moon on a near-circular orbit. Each offset is that
 * moon's radius times the sine of its angle, and every angle passes through Reduced.
 */
#include "engine/jupiter_moons.h"

#include <cmath>

#include "engine/numeric.h"

namespace {
constexpr double kJupiterDegreesToRadians = 3.1415926536 / 180.0;
constexpr double kLightDaysDivisor = 173.0;  // AU per day of light, rounded

// Takes whole turns off by way of floor; the check after it catches a remainder that rounding
// leaves just below zero.
double Reduced(double radians) {
    double r = radians - kFullCircle * FloorValue(radians / kFullCircle);
    if (r < 0) r += kFullCircle;
    return r;
}

double ReducedDegrees(double degrees) { return Reduced(degrees * kJupiterDegreesToRadians); }
}  // namespace

double JupiterDayNumber(const CivilDateTime& civil, const Observer& observer) {
    // The daylight-saving hour is part of the zone like everywhere else.
    double u = civil.hour - observer.zoneOffsetMinutes / 60.0 - observer.daylightSaving + civil.minute / 60.0;
    int y = civil.year;
    int m = civil.month;
    // (m + 9) / 12 and (275 * m) / 9 are integer divisions. For example, 2000 January 1 at 12h
    // universal time gives 734000 - 3500 + 30 + 1 - 730531.5 + 12/24 = 0.
    return 367.0 * y - FloorValue(7.0 * (y + (m + 9) / 12) / 4.0) + (275 * m) / 9 + civil.day - 730531.5 + u / 24.0;
}

std::array<double, 4> JupiterMoonOffsets(double d) {
    double v = 172.74 + 0.00111588 * d;
    double m = ReducedDegrees(357.529 + 0.9856003 * d);
    double n = ReducedDegrees(20.02 + 0.0830853 * d + 0.329 * std::sin(v * kJupiterDegreesToRadians));
    double j = ReducedDegrees(66.115 + 0.9025179 * d - 0.329 * std::sin(v * kJupiterDegreesToRadians));
    double a = (1.915 * std::sin(m) + 0.02 * std::sin(2 * m)) * kJupiterDegreesToRadians;
    double b = (5.555 * std::sin(n) + 0.168 * std::sin(2 * n)) * kJupiterDegreesToRadians;
    double k = j + a - b;
    double sunEarth = 1.00014 - 0.01671 * std::cos(m) - 0.00014 * std::cos(2 * m);
    double sunJupiter = 5.20872 - 0.25208 * std::cos(n) - 0.00611 * std::cos(2 * n);
    double delta = std::sqrt(sunEarth * sunEarth + sunJupiter * sunJupiter - 2 * sunEarth * sunJupiter * std::cos(k));
    double psi = std::asin(sunEarth * std::sin(k) / delta);
    // The light time is delta in AU divided by 173 AU per day, which gives the delay in days.
    double t = d - delta / kLightDaysDivisor;
    double u1 = Reduced((163.8067 + 203.4058643 * t) * kJupiterDegreesToRadians + psi - b);
    double u2 = Reduced((358.4108 + 101.2916334 * t) * kJupiterDegreesToRadians + psi - b);
    double u3 = Reduced((5.7129 + 50.2345179 * t) * kJupiterDegreesToRadians + psi - b);
    double u4 = Reduced((224.8151 + 21.4879801 * t) * kJupiterDegreesToRadians + psi - b);
    double g = ReducedDegrees(331.18 + 50.310482 * t);
    double h = ReducedDegrees(87.4 + 21.569231 * t);
    double r1 = 5.9073 - 0.0244 * std::cos(2 * (u1 - u2));
    double r2 = 9.3991 - 0.0882 * std::cos(2 * (u2 - u3));
    double r3 = 14.9924 - 0.0216 * std::cos(g);
    double r4 = 26.3699 - 0.1935 * std::cos(h);
    return {r1 * std::sin(u1), r2 * std::sin(u2), r3 * std::sin(u3), r4 * std::sin(u4)};
}
