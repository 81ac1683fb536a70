#pragma once
#include <ostream>
#include <span>
#include <string>

#include "engine/sky_objects.h"

#include "engine/civil_date_time.h"
#include "engine/observer.h"
#include "platform/system/batches_in_order.h"
#include "platform/system/clock_reading.h"

// A direction in the observer's sky, decimal degrees (azimuth from north through east).
struct SkyDirection {
    double altitudeDegrees = 0.0;
    double azimuthDegrees = 0.0;
};

// Where the sky view looks when the program starts: 5 degrees up, due north.
inline constexpr SkyDirection kStartViewCentre{5.0, 0.0};

// Writes the ephemeris as JSON lines, one object a line:
// - the instant (local clock with its zone offset, and universal time) and the place;
// - each of the ten bodies' apparent place and physical data; the Moon's lit
//   fraction is positive, with "waxing" telling which half of the month it is in;
// - the rising and setting of each body and of the view centre on the local date:
//   "state" is "rises and sets", "always above" or "never above"; the times are
//   local clock times "HH:MM:SS" (and universal ones), null unless it rises and sets;
// - the Moon's phase name with the local sidereal time and local Julian date;
// - one line for each requested object, under the name asked for: its apparent place
//   of date ("ra", "dec"), where it stands ("alt", "az"), its "magnitude" (null where
//   unknown) and its rising and setting as in the rise-and-set lines.
struct RequestedObject {
    std::string name;
    SkyObject object;
};
void WriteEphemerisReport(std::ostream& out, const CivilDateTime& clockReading, const Observer& observer,
                          SkyDirection viewCentre = kStartViewCentre,
                          std::span<const RequestedObject> objects = {});

// The instants of an ephemeris table: from `from` to `to` (both included) every
// `stepSeconds`, on the local clock.
struct EphemerisRange {
    platform::ClockReading from;
    platform::ClockReading to;
    long long stepSeconds = 86400;
};
// The most instants one table may have (a year of minutes is half a million).
inline constexpr long long kMaxEphemerisInstants = 10'000'000;

// One report as WriteEphemerisReport writes it for each instant of the range, in order.
// The instants are worked out on `threads` threads (platform/system/batches_in_order.h).
void WriteEphemerisTable(std::ostream& out, const EphemerisRange& range, const Observer& observer,
                         SkyDirection viewCentre = kStartViewCentre,
                         std::span<const RequestedObject> objects = {},
                         unsigned threads = platform::kThreadPerCore);
