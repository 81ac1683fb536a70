#include "engine/angle_value.h"

#include <cmath>
#include <cstdlib>

namespace {

void RebuildValue(AngleValue& angle) {
    double magnitude = std::abs(angle.whole) + angle.minutes / 60.0 + angle.seconds / 3600.0;
    angle.value = angle.negative ? -magnitude : magnitude;
    angle.stale = 0;
}

}  // namespace

int32_t Whole(const AngleValue& angle) { return angle.whole; }
int32_t Minutes(const AngleValue& angle) { return angle.minutes; }
double Seconds(const AngleValue& angle) { return angle.seconds; }

void SetWhole(AngleValue& angle, int32_t whole) {
    angle.whole = whole;
    if (whole != 0) angle.negative = whole < 0 ? 1 : 0;
    RebuildValue(angle);
}

void SetMinutes(AngleValue& angle, int32_t minutes) {
    angle.minutes = minutes;
    RebuildValue(angle);
}

void SetSeconds(AngleValue& angle, double seconds) {
    angle.seconds = seconds;
    RebuildValue(angle);
}

void SetNegative(AngleValue& angle, bool negative) {
    angle.negative = negative ? 1 : 0;
    if (angle.whole != 0) angle.whole = negative ? -std::abs(angle.whole) : std::abs(angle.whole);
    RebuildValue(angle);
}

double Value(AngleValue& angle) {
    if (angle.stale == 1) RebuildValue(angle);
    return angle.value;
}

void SetValue(AngleValue& angle, double v) {
    double magnitude = std::abs(v);
    int32_t whole = static_cast<int32_t>(magnitude);
    angle.value = v;
    angle.negative = v < 0 ? 1 : 0;
    angle.whole = v < 0 ? -whole : whole;
    angle.minutes = static_cast<int32_t>(60.0 * (magnitude - whole));
    angle.seconds = 3600.0 * (magnitude - whole - angle.minutes / 60.0);
    angle.stale = 0;
}
