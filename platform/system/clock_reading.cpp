/*
 * Converts between clock readings, their "YYYY-MM-DD HH:MM:SS" text and a signed millisecond count
 * on the local calendar, with 1970-01-01 00:00:00 as zero. Parsing checks the text's shape before
 * reading any field, so each field read sees only digits. The millisecond count goes through a day
 * number from DaysFromCivil and CivilFromDays, which also gives the weekday. To add time to a
 * reading, convert it to milliseconds, add, and convert back.
 */
#include "platform/system/clock_reading.h"

#include <charconv>
#include <cstdio>

#include "platform/system/excerpt.h"

namespace platform {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::string_view kReadingFormat = "YYYY-MM-DD HH:MM:SS";
// Day 0 of the count (1970-01-01) was a Thursday.
constexpr int kWeekdayOfDayZero = 4;

// Days from 1970-01-01 to a proleptic Gregorian date, and back (era-based, exact for all years).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day falls at its end. Traced for 1970-01-01: y = 1969, era 4, yearOfEra 369, dayOfYear 306,
  // dayOfEra 135080. Then 4 × 146097 + 135080 is exactly the 719468 subtracted below, so the
  // result is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, ClockReading& reading) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  reading.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  reading.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  reading.year = static_cast<int>(yearOfEra + era * 400 + (reading.month <= 2));
}

// Rounds toward negative infinity where / rounds toward zero: FloorDiv(-1, 86400000) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Status Invalid(std::string_view text, const std::string& why) {
  return Status::Failure(StatusCode::Malformed, "invalid clock reading " + QuotedExcerpt(text) + ": " + why);
}

}  // namespace

int DaysInMonth(int year, int month) {
  // The month must be 1-12, since it indexes this table directly.
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

Result<ClockReading> ParseClockReading(std::string_view text) {
  // Only spaces and tabs are trimmed. An all-blank text becomes empty and then fails the length
  // check.
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string_view trimmed = first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
  bool shapeOk = trimmed.size() == kReadingFormat.size();
  for (std::size_t i = 0; shapeOk && i < trimmed.size(); ++i) {
    const bool wantDigit = kReadingFormat[i] != '-' && kReadingFormat[i] != ' ' && kReadingFormat[i] != ':';
    shapeOk = wantDigit ? (trimmed[i] >= '0' && trimmed[i] <= '9') : trimmed[i] == kReadingFormat[i];
  }
  if (!shapeOk) return Invalid(text, "expected \"" + std::string(kReadingFormat) + "\"");

  // Reading cannot fail here, as the shape check left exactly `length` digits at `at`; four year
  // digits also keep the year within kLastClockYear.
  const auto field = [&](std::size_t at, std::size_t length) {
    int value = 0;
    std::from_chars(trimmed.data() + at, trimmed.data() + at + length, value);
    return value;
  };
  ClockReading reading{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2), 0};
  if (reading.year < kFirstClockYear)
    return Invalid(text, "year " + std::to_string(reading.year) + " is before " + std::to_string(kFirstClockYear));
  // The month is checked before the day because DaysInMonth indexes its table by month and needs
  // 1-12.
  if (reading.month < 1 || reading.month > 12) return Invalid(text, "month " + std::to_string(reading.month) + " is not 1-12");
  if (reading.day < 1 || reading.day > DaysInMonth(reading.year, reading.month))
    return Invalid(text, "day " + std::to_string(reading.day) + " does not exist in that month");
  if (reading.hour > 23) return Invalid(text, "hour " + std::to_string(reading.hour) + " is not 0-23");
  if (reading.minute > 59) return Invalid(text, "minute " + std::to_string(reading.minute) + " is not 0-59");
  if (reading.second > 59) return Invalid(text, "second " + std::to_string(reading.second) + " is not 0-59");
  return reading;
}

std::string FormatClockReading(const ClockReading& reading) {
  char text[32];
  // Milliseconds are not written, so formatting and then parsing sets them to 0.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", reading.year, reading.month, reading.day, reading.hour,
                reading.minute, reading.second);
  return text;
}

std::int64_t ToLocalMilliseconds(const ClockReading& reading) {
  const std::int64_t seconds = (reading.hour * 60 + reading.minute) * 60 + reading.second;
  return DaysFromCivil(reading.year, reading.month, reading.day) * kMillisecondsPerDay + seconds * kMillisecondsPerSecond +
         reading.millisecond;
}

ClockReading FromLocalMilliseconds(std::int64_t localMilliseconds) {
  ClockReading reading;
  // With FloorDiv, withinDay stays 0 to 86 399 999, so every field is non-negative: -1 ms gives
  // day -1 (1969-12-31) and 23:59:59.999.
  const std::int64_t days = FloorDiv(localMilliseconds, kMillisecondsPerDay);
  CivilFromDays(days, reading);
  std::int64_t withinDay = localMilliseconds - days * kMillisecondsPerDay;
  reading.millisecond = static_cast<int>(withinDay % kMillisecondsPerSecond);
  withinDay /= kMillisecondsPerSecond;
  reading.second = static_cast<int>(withinDay % 60);
  reading.minute = static_cast<int>(withinDay / 60 % 60);
  reading.hour = static_cast<int>(withinDay / 3600);
  return reading;
}

int DayOfWeek(const ClockReading& reading) {
  const std::int64_t days = DaysFromCivil(reading.year, reading.month, reading.day);
  // % keeps the sign of a negative day count, so 7 is added before a second %: 1969-12-27 is day
  // -5, and (-1 % 7 + 7) % 7 = 6, Saturday.
  return static_cast<int>(((days + kWeekdayOfDayZero) % 7 + 7) % 7);
}

}  // namespace platform
