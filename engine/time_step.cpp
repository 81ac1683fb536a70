#include "engine/time_step.h"

#include <cmath>

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

void AdvanceLocalJulianDate(TimeBase& time, double days) {
    // Julian dates of the clock's years in seconds stay far below 2^53: whole seconds are exact.
    time.localJulianDate = std::round((time.localJulianDate + days) * kSecondsPerDay) / kSecondsPerDay;
}
