#pragma once
#include "engine/apparent_place_frame.h"
#include "engine/civil_date_time.h"
#include "engine/observer.h"

// A cached field holding this value has not been computed since the last InvalidateCache.
inline constexpr double kNotComputed = -1.0;
// Julian date of 1900 January 0.5, the epoch of the theories.
inline constexpr double kEpoch1900 = 2415020.0;
inline constexpr double kDaysPerCentury = 36525.0;

// The master time variable and what is cached from it.
struct TimeBase {
    double localJulianDate = 0.0;  // Julian date of the local civil clock (zone not removed)
    double dayNumber = kNotComputed;  // local Julian date - kEpoch1900; cache
    // Julian centuries since 1900 January 0.5 of the universal-time instant: the
    // time argument of the Sun, planet, nutation and obliquity theories, so that
    // every body is computed for the same instant as the Moon and sidereal time.
    double centuries = 0.0;
    double localSiderealTime = kNotComputed;   // hours; cache
    double nutationLongitude = kNotComputed;   // Δψ, degrees; cache
    double nutationObliquity = kNotComputed;   // Δε, degrees; cache
    double obliquity = kNotComputed;           // true ε, degrees; cache
    double sunLongitude = kNotComputed;        // geometric, radians [0, 2π); cache
    double sunRadius = kNotComputed;           // AU
    double sunMeanAnomaly = kNotComputed;      // radians
    double moonParallax = kNotComputed;        // horizontal parallax, radians
    // Precession, nutation and aberration for the date; kept across InvalidateCache
    // and refreshed by ComputeAll when the date has moved (RefreshApparentPlaceFrame).
    ApparentPlaceFrame apparentFrame;
    double sinLatitude = 0.0;  // of the observer, refreshed by ComputeAll
    double cosLatitude = 1.0;
};

// Sets every cache field to kNotComputed.
void InvalidateCache(TimeBase& time);

// Julian date of day D (with fraction), month M, year Y; 0.0 for years before 1582.
double JulianDate(double day, int month, int year);

// Universal time (hours) of the local clock, [0, 24) after reduction.
double UniversalHours(double localHours, const Observer& observer);
// Offset of the local clock from universal time, hours (zone plus daylight saving).
double ZoneHours(const Observer& observer);

// Sets the local Julian date from the civil fields; returns universal time in hours [0, 24).
double SetFromCivilFields(TimeBase& time, const CivilDateTime& civil, const Observer& observer);

// Copies a reading of the device's local clock into the civil fields, then SetFromCivilFields.
double SetFromDeviceClock(TimeBase& time, CivilDateTime& civil, const CivilDateTime& clockReading,
                          const Observer& observer);

// Rebuilds the civil fields from the local Julian date (seconds rounded to the nearest),
// sets the day number, local sidereal time and centuries; returns centuries.
double CalendarFromJulian(TimeBase& time, CivilDateTime& civil, const Observer& observer);

// Cached quantities, computed on first use after InvalidateCache.
double DayNumber(TimeBase& time);
double CurrentSiderealTime(TimeBase& time, const CivilDateTime& civil, const Observer& observer);
// Centuries since 1900 January 0.5 of the universal instant of the local Julian date.
double UniversalCenturies(const TimeBase& time, const Observer& observer);
