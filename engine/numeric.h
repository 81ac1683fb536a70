#pragma once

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

// Largest whole number not greater than x, as a double.
double FloorValue(double x);
// x reduced into [0, 24).
double NormalizeHours(double hours);
// x reduced into [0, modulus) for any positive modulus.
double NormalizeModulo(double x, double modulus);
// x reduced into [0, 2π) the way the planet theory does it.
double ReduceFullCircle(double radians);
// Fraction of a revolution: x - FloorValue(x).
double Fraction(double x);

double ToDegrees(double radians);
double ToRadians(double degrees);

// A decimal value (hours or degrees) split into whole part, minutes and seconds.
// Only the whole part carries the sign; minutes and seconds are truncated.
struct Sexagesimal {
    int whole = 0;
    int minutes = 0;
    int seconds = 0;
};
Sexagesimal SplitSexagesimal(double value);
