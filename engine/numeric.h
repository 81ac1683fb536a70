#pragma once

#include <cmath>

// Small numeric helpers shared by every astronomy computation.

inline constexpr double kFullCircle = 6.283185307;        // 2π as the theories round it
inline constexpr double kHalfCircle = 3.1415926536;       // π as the theories round it
inline constexpr double kRadiansPerDegree = 0.017453292519942;
// The full-precision values, for the theories that use them.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadiansPerDegreeExact = kPi / 180.0;
inline constexpr double kRadiansPerArcsecondExact = kPi / 648000.0;
inline constexpr double kDegreesPerRadian = 57.29577951;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr double kDegreesPerHour = 15.0;  // of right ascension or hour angle

// Defined here, as every computation calls them many times an instant.

// Largest whole number not greater than x, as a double.
inline double FloorValue(double x) { return std::floor(x); }

// x reduced into [0, modulus) for any positive modulus.
inline double NormalizeModulo(double x, double modulus) {
    // Most values are in range already, where fmod (exact, but slow) would give them back.
    if (x >= 0.0 && x < modulus) return x;
    double r = std::fmod(x, modulus);
    if (r < 0) r += modulus;
    // fmod of a tiny negative value plus the modulus can round up to the modulus itself.
    if (r >= modulus) r = 0.0;
    return r;
}

// x reduced into [0, 24).
inline double NormalizeHours(double hours) { return NormalizeModulo(hours, 24.0); }

// x reduced into [0, 2π) the way the planet theory does it.
inline double ReduceFullCircle(double radians) { return radians - kFullCircle * FloorValue(radians / kFullCircle); }

// Fraction of a revolution: x - FloorValue(x).
inline double Fraction(double x) { return x - FloorValue(x); }

inline double ToDegrees(double radians) { return radians * kDegreesPerRadian; }
inline double ToRadians(double degrees) { return degrees * kRadiansPerDegree; }

// A decimal value (hours or degrees) split into whole part, minutes and seconds.
// Only the whole part carries the sign; minutes and seconds are truncated.
struct Sexagesimal {
    int whole = 0;
    int minutes = 0;
    int seconds = 0;
};
Sexagesimal SplitSexagesimal(double value);
