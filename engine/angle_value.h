#pragma once
#include <cstdint>

// An angle or time kept both as sexagesimal parts and as a decimal value.
// `negative` carries the sign when the whole part is 0 (angles in (-1, 0)),
// so that editing such an angle through its parts keeps it negative.
struct AngleValue {
    int32_t whole = 0;     // degrees or hours, signed
    int32_t minutes = 0;
    double seconds = 0.0;
    double value = 0.0;    // decimal degrees or hours
    int32_t stale = 0;     // 1: value must be rebuilt from the parts before reading
    int32_t negative = 0;  // 1: the angle is negative
};

int32_t Whole(const AngleValue& angle);
int32_t Minutes(const AngleValue& angle);
double Seconds(const AngleValue& angle);
// Each setter stores one part and rebuilds the value from the parts.
// SetWhole takes the sign from a non-zero whole part; a zero keeps the current sign.
void SetWhole(AngleValue& angle, int32_t whole);
void SetMinutes(AngleValue& angle, int32_t minutes);
void SetSeconds(AngleValue& angle, double seconds);
// Sets the sign explicitly (for an edited whole part of "-0").
void SetNegative(AngleValue& angle, bool negative);
// The decimal value, rebuilt from the parts first when stale.
double Value(AngleValue& angle);
// Stores v and splits |v| into parts; seconds are not rounded.
void SetValue(AngleValue& angle, double v);
