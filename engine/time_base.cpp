/*
 * Keeps the local Julian date of a TimeBase as the one master time and converts between it and the
 * civil date and clock fields. The zone offset is applied only when universal hours or centuries
 * are wanted. SetFromCivilFields turns civil fields into the Julian date. CalendarFromJulian turns
 * the date back into fields and then refreshes sidereal time and centuries. Other derived values
 * are cached in the TimeBase: InvalidateCache marks them kNotComputed, and accessors such as
 * DayNumber and CurrentSiderealTime fill them on first use.
 */
#include "engine/time_base.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/numeric.h"
#include "engine/sidereal_time.h"

namespace {
constexpr int kFirstGregorianYear = 1582;

// A calendar field of any Julian date, held to what the field can store: the stepped clock
// stays within its years, but a date far outside must not wrap or overflow the cast.
int16_t CivilField(double value) {
    // A far date that would give year 40000 is stored as 32767 instead of wrapping to a negative
    // year.
    return static_cast<int16_t>(std::clamp(value, double(std::numeric_limits<int16_t>::min()),
                                           double(std::numeric_limits<int16_t>::max())));
}
}  // namespace

// Centuries, the apparent-place frame and the latitude terms are left alone; only the fields
// listed here are recomputed on demand.
void InvalidateCache(TimeBase& time) {
    time.dayNumber = kNotComputed;
    time.localSiderealTime = kNotComputed;
    time.nutationLongitude = kNotComputed;
    time.nutationObliquity = kNotComputed;
    time.obliquity = kNotComputed;
    time.sunLongitude = kNotComputed;
    time.sunRadius = kNotComputed;
    time.sunMeanAnomaly = kNotComputed;
    time.moonParallax = kNotComputed;
}

double JulianDate(double day, int month, int year) {
    if (year < kFirstGregorianYear) return 0.0;
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year. Trace for 2000 January 1.0: year 1999, month 13, a 19, b -13, c
    // 36109, e 428, giving 2451544.5.
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    int a = year / 100;
    int b = 2 - a + a / 4;
    double c = FloorValue(365.25 * year - 694025.0);
    int e = static_cast<int>(30.6001 * (month + 1));
    return (b + c + e + kEpoch1900) + day - 0.5;
}

double ZoneHours(const Observer& observer) {
    return observer.daylightSaving + observer.zoneOffsetMinutes / 60.0;
}

double UniversalHours(double localHours, const Observer& observer) {
    return NormalizeHours(localHours - ZoneHours(observer));
}

double SetFromCivilFields(TimeBase& time, const CivilDateTime& civil, const Observer& observer) {
    double fraction = ((civil.second / 60.0 + civil.minute) / 60.0 + civil.hour) / 24.0;
    time.localJulianDate = JulianDate(civil.day + fraction, civil.month, civil.year);
    // Only the day number is refreshed here; other cached fields are left as they were.
    time.dayNumber = time.localJulianDate - kEpoch1900;
    return UniversalHours(fraction * 24.0, observer);
}

double SetFromDeviceClock(TimeBase& time, CivilDateTime& civil, const CivilDateTime& clockReading,
                          const Observer& observer) {
    civil = clockReading;
    return SetFromCivilFields(time, civil, observer);
}

double CalendarFromJulian(TimeBase& time, CivilDateTime& civil, const Observer& observer) {
    double d = time.localJulianDate - kEpoch1900;
    time.dayNumber = d;
    // Adding 0.5 moves from noon-based Julian days to days that start at local midnight, so f is
    // the fraction of the day since midnight.
    double u = d + 0.5;
    double i = FloorValue(u);
    double f = u - i;
    // The civil clock shows whole seconds: round the day fraction to the nearest one,
    // carrying into the next day when it rounds up to midnight.
    double secondsOfDay = FloorValue(f * kSecondsPerDay + 0.5);
    // For example, f * 86400 = 86399.6 rounds to 86400, which becomes 00:00:00 of the next day.
    if (secondsOfDay >= kSecondsPerDay) {
        i += 1;
        secondsOfDay = 0;
    }
    // Trace for 2000 January 1 00:00: d 36524.5, i 36525, a 15, i 36538, b 100, c 429, g 14,
    // giving month 1, day 1, year 2000.
    if (i > -115860) {
        double a = FloorValue(i / 36524.25 + 0.99835726) + 14;
        i = i + 1 + a - FloorValue(a / 4);
    }
    double b = FloorValue(i / 365.25 + 0.802601);
    double c = i - FloorValue(365.25 * b + 0.750001) + 416;
    double g = FloorValue(c / 30.6001);
    double month = g > 13.5 ? g - 13 : g - 1;
    double day = c - FloorValue(30.6001 * g);
    double year = month < 2.5 ? b + 1900 : b + 1899;
    if (year < 1) year -= 1;

    int seconds = static_cast<int>(secondsOfDay);
    civil.year = CivilField(year);
    civil.month = CivilField(month);
    civil.day = CivilField(day);
    civil.hour = static_cast<int16_t>(seconds / kSecondsPerHour);
    civil.minute = static_cast<int16_t>(seconds % kSecondsPerHour / 60);
    civil.second = static_cast<int16_t>(seconds % 60);

    // Sidereal time takes the unrounded fraction f and the freshly rebuilt civil fields, so it
    // must come after them.
    time.localSiderealTime = LocalSiderealTime(time, civil, observer, f * 24.0);
    time.centuries = UniversalCenturies(time, observer);
    return time.centuries;
}

double DayNumber(TimeBase& time) {
    if (time.dayNumber == kNotComputed) time.dayNumber = time.localJulianDate - kEpoch1900;
    return time.dayNumber;
}

double CurrentSiderealTime(TimeBase& time, const CivilDateTime& civil, const Observer& observer) {
    if (time.localSiderealTime == kNotComputed) {
        double u = DayNumber(time) + 0.5;
        time.localSiderealTime = LocalSiderealTime(time, civil, observer, (u - FloorValue(u)) * 24.0);
    }
    return time.localSiderealTime;
}

double UniversalCenturies(const TimeBase& time, const Observer& observer) {
    // Subtracting the zone, in days, turns the local date into the universal one. With a zone of
    // +10 h, local 1900 January 0.5 plus 10/24 gives 0 centuries.
    double universalDays = time.localJulianDate - kEpoch1900 - ZoneHours(observer) / 24.0;
    return universalDays / kDaysPerCentury;
}
