#include "engine/time_step.h"

#include <cmath>

#include "engine/numeric.h"
#include "platform/system/clock_reading.h"

bool IsWithinClockCalendar(double localJulianDate) {
    static const double first = JulianDate(1.0, 1, platform::kFirstClockYear);
    static const double pastLast = JulianDate(1.0, 1, platform::kLastClockYear + 1);
    return localJulianDate >= first && localJulianDate < pastLast;
}

bool AdvanceLocalJulianDate(TimeBase& time, double days) {
    // Julian dates of the clock's years in seconds stay far below 2^53: whole seconds are exact.
    const double advanced = std::round((time.localJulianDate + days) * kSecondsPerDay) / kSecondsPerDay;
    if (!IsWithinClockCalendar(advanced)) return false;
    time.localJulianDate = advanced;
    return true;
}
