#include "engine/numeric.h"

#include <cmath>

double FloorValue(double x) { return std::floor(x); }

double NormalizeHours(double hours) { return NormalizeModulo(hours, 24.0); }

double NormalizeModulo(double x, double modulus) {
    // Most values are in range already, where fmod (exact, but slow) would give them back.
    if (x >= 0.0 && x < modulus) return x;
    double r = std::fmod(x, modulus);
    if (r < 0) r += modulus;
    // fmod of a tiny negative value plus the modulus can round up to the modulus itself.
    if (r >= modulus) r = 0.0;
    return r;
}

double ReduceFullCircle(double radians) {
    return radians - kFullCircle * FloorValue(radians / kFullCircle);
}

double Fraction(double x) { return x - FloorValue(x); }

double ToDegrees(double radians) { return radians * kDegreesPerRadian; }

double ToRadians(double degrees) { return degrees * kRadiansPerDegree; }

Sexagesimal SplitSexagesimal(double value) {
    int sign = 1;
    if (value < 0) {
        sign = -1;
        value = -value;
    }
    Sexagesimal parts;
    int whole = static_cast<int>(value);
    parts.minutes = static_cast<int>(60.0 * (value - whole));
    parts.seconds = static_cast<int>(3600.0 * (value - (whole + parts.minutes / 60.0)));
    parts.whole = sign * whole;
    return parts;
}
