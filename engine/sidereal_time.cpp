/*
 * Converts between local clock time and local sidereal time for the observer's date. Both
 * directions start from Greenwich sidereal time at 0h universal time, then apply the zone offset
 * and the longitude in degrees divided by 15.
 */
#include "engine/sidereal_time.h"

#include "engine/numeric.h"

namespace {
constexpr double kSiderealPerSolar = 1.002737908;
constexpr double kSolarPerSidereal = 0.9972695677;
// Sidereal gain of one solar day, hours.
constexpr double kSiderealGainPerDay = 0.0657098244;

// Greenwich sidereal time at 0h universal time of the local date, hours.
double SiderealTimeAtUniversalMidnight(const TimeBase& time, const CivilDateTime& civil) {
    double d = time.localJulianDate - kEpoch1900;
    // Julian days begin at noon, so flooring d - 0.5 and adding 0.5 gives 0h UT of the day that
    // holds d: 100.8 gives 100.5, and 100.2 gives 99.5.
    double j0 = FloorValue(d - 0.5) + 0.5;
    double t = j0 / kDaysPerCentury - 1.0;
    double r = 0.0513366 * t + 2.586222e-05 * t * t - 1.722e-09 * t * t * t;
    // The whole centuries since 2000 are taken out in exact multiples of 24 hours.
    return NormalizeHours(r + 6.697374558 + 2400.0 * (t - (civil.year - 2000) / 100.0));
}
}  // namespace

double LocalSiderealTime(const TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                         double localHours) {
    double s0 = SiderealTimeAtUniversalMidnight(time, civil);
    double u = localHours - ZoneHours(observer);
    // A negative u falls on the previous universal date and one above 24 on the next. The midnight
    // value therefore moves by one day's gain before u wraps.
    if (u < 0) s0 -= kSiderealGainPerDay;
    if (u > 24) s0 += kSiderealGainPerDay;
    u = NormalizeHours(u);
    double greenwich = NormalizeHours(u * kSiderealPerSolar + s0);
    return NormalizeHours(greenwich + observer.longitude / 15.0);
}

double UniversalTimeOfSiderealTime(const TimeBase& time, const CivilDateTime& civil,
                                   const Observer& observer, double siderealHours) {
    double s0 = SiderealTimeAtUniversalMidnight(time, civil);
    // Local midnight is -ZoneHours in universal time, so the zone offset is turned into sidereal
    // hours and taken off the 0h UT value.
    double atLocalMidnight = NormalizeHours(s0 - ZoneHours(observer) * kSiderealPerSolar);
    double greenwich = NormalizeHours(siderealHours - observer.longitude / 15.0);
    // Wrapping here makes the sidereal interval run forward from local midnight, which keeps the
    // answer within the current local day.
    if (greenwich < atLocalMidnight) greenwich += 24.0;
    return NormalizeHours(NormalizeHours((greenwich - atLocalMidnight) * kSolarPerSidereal) -
                          ZoneHours(observer));
}
