/*
 * Tests the time base: Julian dates from day, month and year; SetFromCivilFields and
 * SetFromDeviceClock, which turn local civil fields into a local Julian date and universal hours
 * using the observer's zone, daylight saving and longitude; CalendarFromJulian going back to
 * fields; InvalidateCache; and local sidereal time with its inverse. CalendarFromJulian and
 * LocalSiderealTime read the TimeBase that SetFromCivilFields fills, so the tests call it first on
 * the same TimeBase.
 */
#include "engine/time_base.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "engine/sidereal_time.h"

namespace {

// The zone is given in minutes east of Greenwich. Daylight saving counts as whole extra hours of
// zone.
Observer ObserverAt(double longitude, int zoneMinutes, int daylight) {
    Observer o;
    o.longitude = longitude;
    o.zoneOffsetMinutes = static_cast<int16_t>(zoneMinutes);
    o.daylightSaving = static_cast<int16_t>(daylight);
    return o;
}

CivilDateTime Civil(int y, int mo, int d, int h, int mi, int s) {
    return {static_cast<int16_t>(y), static_cast<int16_t>(mo), static_cast<int16_t>(d),
            static_cast<int16_t>(h), static_cast<int16_t>(mi), static_cast<int16_t>(s)};
}

TEST(JulianDate, KnownDatesAndTheGregorianLimit) {
    // The day carries its fraction: day 1.5 is noon on 1 January, which gives 2451545.0.
    EXPECT_DOUBLE_EQ(JulianDate(1.5, 1, 2000), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianDate(0.5, 1, 1900), 2415020.0);
    EXPECT_DOUBLE_EQ(JulianDate(15.0, 10, 1582), 2299160.5);   // first Gregorian day
    EXPECT_DOUBLE_EQ(JulianDate(1.0, 3, 1600), 2305507.5);     // century leap year
    EXPECT_DOUBLE_EQ(JulianDate(1.0, 3, 1900), 2415079.5);     // century common year
    // Dates before the first Gregorian day give 0.0.
    EXPECT_DOUBLE_EQ(JulianDate(31.0, 12, 1581), 0.0);
}

TEST(CalendarFromJulian, RoundTripsCivilFieldsAcrossCenturies) {
    const Observer observer = ObserverAt(0, 0, 0);
    // The cases cross century common and leap years, include the leap day 2000-02-29, and run up
    // to year 3999.
    const CivilDateTime cases[] = {Civil(1582, 10, 15, 0, 0, 0),  Civil(1700, 2, 28, 23, 59, 59),
                                   Civil(1899, 12, 31, 12, 0, 1), Civil(1900, 3, 1, 6, 30, 15),
                                   Civil(2000, 2, 29, 18, 45, 30), Civil(2024, 12, 31, 23, 59, 59),
                                   Civil(3999, 7, 4, 1, 2, 3)};
    for (const CivilDateTime& c : cases) {
        TimeBase time;
        CivilDateTime civil = c;
        SetFromCivilFields(time, civil, observer);
        CivilDateTime rebuilt{};
        CalendarFromJulian(time, rebuilt, observer);
        EXPECT_EQ(rebuilt.year, c.year);
        EXPECT_EQ(rebuilt.month, c.month);
        EXPECT_EQ(rebuilt.day, c.day);
        EXPECT_EQ(rebuilt.hour, c.hour) << c.year;
        EXPECT_EQ(rebuilt.minute, c.minute) << c.year;
        EXPECT_EQ(rebuilt.second, c.second) << c.year;
    }
}

TEST(CalendarFromJulian, HalfDayIsMidnightAndNearMidnightRollsOver) {
    const Observer observer = ObserverAt(0, 0, 0);
    TimeBase time;
    CivilDateTime civil{};
    // A Julian date ending in .5 is midnight, since Julian days begin at noon.
    time.localJulianDate = 2451545.5;
    CalendarFromJulian(time, civil, observer);
    EXPECT_EQ(civil.year, 2000);
    EXPECT_EQ(civil.month, 1);
    EXPECT_EQ(civil.day, 2);
    EXPECT_EQ(civil.hour, 0);
    EXPECT_EQ(civil.minute, 0);
    EXPECT_EQ(civil.second, 0);

    // 0.3 s before midnight rounds to the next day, 0.7 s after a second rounds up.
    time.localJulianDate = 2451545.5 - 0.3 / 86400.0;
    CalendarFromJulian(time, civil, observer);
    EXPECT_EQ(civil.day, 2);
    EXPECT_EQ(civil.hour, 0);
    EXPECT_EQ(civil.second, 0);
    time.localJulianDate = 2451545.5 + 10.7 / 86400.0;
    CalendarFromJulian(time, civil, observer);
    EXPECT_EQ(civil.second, 11);
}

// Dates no clock step reaches still give fields in their range, without overflow.
TEST(CalendarFromJulian, DatesFarBeyondTheCalendarHoldTheFieldsInRange) {
    const Observer observer = ObserverAt(0, 0, 0);
    // 32767 is the largest int16_t. Beyond it the year holds at 32767 rather than wrapping.
    for (const double julianDate : {JulianDate(21.0, 8, 32767) + 400.0, 1.0e12}) {
        TimeBase time;
        time.localJulianDate = julianDate;
        CivilDateTime civil{};
        CalendarFromJulian(time, civil, observer);
        EXPECT_EQ(civil.year, 32767) << julianDate;
        EXPECT_GE(civil.month, 1);
        EXPECT_LE(civil.month, 12);
    }
}

TEST(CalendarFromJulian, CenturiesAreOfTheUniversalInstant) {
    TimeBase time;
    CivilDateTime civil = Civil(2000, 1, 1, 12, 0, 0);
    const Observer east = ObserverAt(150, 600, 1);
    SetFromCivilFields(time, civil, east);
    double centuries = CalendarFromJulian(time, civil, east);
    // Zone 600 plus one daylight hour is 11 h east. Local noon is therefore 01:00 UT, 11/24 day
    // earlier, so centuries follow the universal instant while dayNumber keeps the local date.
    EXPECT_NEAR(centuries * 36525.0, 36524.5 - 11.0 / 24.0 + 0.5, 1e-9);
    EXPECT_NEAR(time.dayNumber, 36524.5 + 0.5, 1e-9);
}

TEST(SetFromCivilFields, ReturnsUniversalTimeReduced) {
    TimeBase time;
    // 00:30 at +60 is -0.5, reduced to 23.5. 22:00 at -300 with daylight saving is 22 - 1 + 5 =
    // 26, reduced to 2.0.
    EXPECT_NEAR(SetFromCivilFields(time, Civil(2001, 6, 1, 0, 30, 0), ObserverAt(0, 60, 0)), 23.5, 1e-12);
    EXPECT_NEAR(SetFromCivilFields(time, Civil(2001, 6, 1, 22, 0, 0), ObserverAt(0, -300, 1)), 2.0, 1e-12);
    EXPECT_NEAR(SetFromCivilFields(time, Civil(2001, 6, 1, 13, 40, 30), ObserverAt(0, 0, 0)), 13.675, 1e-12);
}

TEST(SetFromDeviceClock, TakesTheReadingAndSetsTheJulianDate) {
    TimeBase time;
    CivilDateTime civil;
    // The reading is copied into civil before the Julian date is set, so civil.year shows the
    // device's fields.
    double ut = SetFromDeviceClock(time, civil, Civil(2000, 1, 1, 12, 0, 0), ObserverAt(0, 0, 0));
    EXPECT_EQ(civil.year, 2000);
    EXPECT_DOUBLE_EQ(time.localJulianDate, 2451545.0);
    EXPECT_DOUBLE_EQ(ut, 12.0);
}

TEST(InvalidateCache, MarksEveryCacheNotComputed) {
    TimeBase time;
    time.localJulianDate = 2451545.0;
    // Every cached quantity is set to 1 so that each one reaching kNotComputed proves it was
    // reset.
    time.dayNumber = time.localSiderealTime = time.nutationLongitude = time.nutationObliquity = 1;
    time.obliquity = time.sunLongitude = time.sunRadius = time.sunMeanAnomaly = time.moonParallax = 1;
    InvalidateCache(time);
    for (double v : {time.dayNumber, time.localSiderealTime, time.nutationLongitude, time.nutationObliquity,
                     time.obliquity, time.sunLongitude, time.sunRadius, time.sunMeanAnomaly, time.moonParallax})
        EXPECT_EQ(v, kNotComputed);
    // localJulianDate is an input, not a cache, so it survives.
    EXPECT_EQ(time.localJulianDate, 2451545.0);
}

TEST(LocalSiderealTime, GreenwichMeanSiderealTimeAtKnownInstants) {
    // 2000 January 1, 12h UT: GMST 18h 41m 50.548s.
    TimeBase time;
    CivilDateTime civil = Civil(2000, 1, 1, 12, 0, 0);
    const Observer greenwich = ObserverAt(0, 0, 0);
    SetFromCivilFields(time, civil, greenwich);
    EXPECT_NEAR(LocalSiderealTime(time, civil, greenwich, 12.0), 18.697374558, 2e-6);
    // 1987 April 10, 19h 21m UT: GMST 8h 34m 57.09s.
    civil = Civil(1987, 4, 10, 19, 21, 0);
    SetFromCivilFields(time, civil, greenwich);
    EXPECT_NEAR(LocalSiderealTime(time, civil, greenwich, 19.35), 8.582525, 1e-5);
}

TEST(LocalSiderealTime, ZoneShiftsTheDateOfSiderealMidnight) {
    // Local 00:30 at zone +60 is 23:30 UT of the previous date.
    const Observer zoned = ObserverAt(0, 60, 0);
    const Observer greenwich = ObserverAt(0, 0, 0);
    TimeBase local;
    CivilDateTime civil = Civil(2010, 3, 15, 0, 30, 0);
    SetFromCivilFields(local, civil, zoned);
    TimeBase utc;
    CivilDateTime previous = Civil(2010, 3, 14, 23, 30, 0);
    SetFromCivilFields(utc, previous, greenwich);
    EXPECT_NEAR(LocalSiderealTime(local, civil, zoned, 0.5), LocalSiderealTime(utc, previous, greenwich, 23.5), 1e-6);
    // A universal time of exactly 24.0 is reduced to 0h of the same date, not shifted.
    const Observer west = ObserverAt(0, -60, 0);
    CivilDateTime late = Civil(2010, 3, 15, 23, 0, 0);
    SetFromCivilFields(local, late, west);
    // 23:00 at -60 is 24.0 UT. That is taken as 0h of the 15th, which matches Greenwich at 0.0 on
    // the same date.
    EXPECT_NEAR(LocalSiderealTime(local, late, west, 23.0), LocalSiderealTime(local, late, greenwich, 0.0), 1e-12);
    // Longitude adds its hours; daylight saving counts as one more hour of zone.
    const Observer east = ObserverAt(45, 60, 1);
    CivilDateTime summer = Civil(2010, 3, 15, 1, 30, 0);
    SetFromCivilFields(local, summer, east);
    // 45° of longitude adds 3 h. Zone 60 plus one daylight hour puts 01:30 local at 23:30 UT on
    // the 14th.
    EXPECT_NEAR(LocalSiderealTime(local, summer, east, 1.5),
                NormalizeHours(LocalSiderealTime(utc, previous, greenwich, 23.5) + 3.0), 1e-6);
}

TEST(UniversalTimeOfSiderealTime, InvertsLocalSiderealTimeWithinTheLocalDay) {
    for (int zone : {-600, -300, 0, 330, 780}) {
        for (int daylight : {0, 1}) {
            // The longitude is varied with the zone so that the sidereal time does not simply
            // follow the zone.
            const Observer observer = ObserverAt(-73.5 + zone / 10.0, zone, daylight);
            TimeBase time;
            CivilDateTime civil = Civil(2015, 8, 20, 12, 0, 0);
            SetFromCivilFields(time, civil, observer);
            for (double localHours : {0.25, 6.0, 11.9, 18.3, 23.75}) {
                double lst = LocalSiderealTime(time, civil, observer, localHours);
                double ut = UniversalTimeOfSiderealTime(time, civil, observer, lst);
                // Local hours less daylight saving and zone, wrapped into [0, 24). For example,
                // 0.25 at zone 330 with daylight saving is 0.25 - 1 - 5.5 = -6.25, which becomes
                // 17.75.
                double expected = localHours - daylight - zone / 60.0;
                expected -= 24.0 * std::floor(expected / 24.0);
                EXPECT_NEAR(ut, expected, 1e-6) << zone << " " << daylight << " " << localHours;
            }
        }
    }
}

}  // namespace
