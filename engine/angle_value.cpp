/*
 * Keeps an angle's sexagesimal parts and its decimal value in step. Every part setter rebuilds the
 * value at once. `SetValue` goes the other way and splits a decimal into parts. The `negative`
 * flag keeps the sign when the whole part is zero.
 */
#include "engine/angle_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The largest whole part a split keeps. Larger or non-numeric values are clamped to it.
constexpr int32_t kLargestWhole = std::numeric_limits<int32_t>::max();

void RebuildValue(AngleValue& angle) {
    // In double: the magnitude of the most negative whole part has no int32_t.
    double magnitude = std::abs(static_cast<double>(angle.whole)) + angle.minutes / 60.0 + angle.seconds / 3600.0;
    angle.value = angle.negative ? -magnitude : magnitude;
    angle.stale = 0;
}

}  // namespace

int32_t Whole(const AngleValue& angle) { return angle.whole; }
int32_t Minutes(const AngleValue& angle) { return angle.minutes; }
double Seconds(const AngleValue& angle) { return angle.seconds; }

void SetWhole(AngleValue& angle, int32_t whole) {
    angle.whole = whole;
    // A zero whole part keeps the old sign, so editing -0°30' stays negative.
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
    if (angle.whole != 0) {
        const int64_t magnitude = std::llabs(static_cast<int64_t>(angle.whole));
        // With a positive sign, the magnitude of the most negative int32_t does not fit, so it is
        // capped at the largest value.
        angle.whole = static_cast<int32_t>(negative ? -magnitude : std::min<int64_t>(magnitude, kLargestWhole));
    }
    RebuildValue(angle);
}

double Value(AngleValue& angle) {
    // `Value` rebuilds only when `stale` is 1; otherwise the stored value is returned as it is.
    if (angle.stale == 1) RebuildValue(angle);
    return angle.value;
}

void SetValue(AngleValue& angle, double v) {
    double magnitude = std::abs(v);
    angle.value = v;
    angle.negative = v < 0 ? 1 : 0;
    angle.stale = 0;
    // The negated test also catches NaN, which compares false with everything.
    if (!(magnitude <= kLargestWhole)) {
        // Not a number, or beyond the parts' range: the parts keep what they can hold.
        angle.whole = std::isnan(v) ? 0 : (v < 0 ? -kLargestWhole : kLargestWhole);
        angle.minutes = 0;
        angle.seconds = 0.0;
        return;
    }
    int32_t whole = static_cast<int32_t>(magnitude);
    angle.whole = v < 0 ? -whole : whole;
    // For example, -12.5 gives whole -12, minutes 30 and seconds 3600 × (12.5 − 12 − 0.5) = 0. The
    // parts hold the magnitude, and only the whole part carries the sign.
    angle.minutes = static_cast<int32_t>(60.0 * (magnitude - whole));
    angle.seconds = 3600.0 * (magnitude - whole - angle.minutes / 60.0);
    angle.stale = 0;
}
