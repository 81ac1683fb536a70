#pragma once
// A reading of a machine's local clock: calendar date and time of day, no time zone. The same
// fields the device reports for its local time, and the text form "YYYY-MM-DD HH:MM:SS" used to
// start the device clock at a chosen moment (--clock).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace platform {

struct ClockReading {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;   // 0-23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const ClockReading&) const = default;
};

// The years the device's clock accepts; four digits give the latest.
constexpr int kFirstClockYear = 1601;
constexpr int kLastClockYear = 9999;

// Parses "YYYY-MM-DD HH:MM:SS" (surrounding blanks allowed), checking that the date exists.
Result<ClockReading> ParseClockReading(std::string_view text);
std::string FormatClockReading(const ClockReading& reading);  // "YYYY-MM-DD HH:MM:SS"

// The reading as milliseconds counted on the local calendar from 1970-01-01 00:00:00, and back;
// the way to add elapsed time to a reading.
std::int64_t ToLocalMilliseconds(const ClockReading& reading);
ClockReading FromLocalMilliseconds(std::int64_t localMilliseconds);

int DaysInMonth(int year, int month);
int DayOfWeek(const ClockReading& reading);  // 0 = Sunday ... 6 = Saturday

}  // namespace platform
