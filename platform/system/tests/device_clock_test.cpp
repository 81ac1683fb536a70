/*
 * Tests the calendar clock: parsing and formatting of "YYYY-MM-DD HH:MM:SS" readings, conversion
 * between readings and local milliseconds, the day of the week, and the two DeviceClock modes. A
 * running clock adds the time elapsed on an injected monotonic millisecond source to its starting
 * reading and refuses Advance. A virtual clock moves only through Advance. FromOptions builds a
 * clock from optional text, follows the host clock when no text is given, and prefixes parse
 * errors with the option name.
 */
#include "platform/system/device_clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

// Spaces around the text are accepted, as the second case shows, and a parsed reading always has
// zero milliseconds.
TEST(ClockReadingText, ValidReadingsParse) {
  struct Case {
    const char* text;
    ClockReading expected;
  };
  // Years 1601 and 9999 are both accepted, so the year range is inclusive at both ends.
  const Case cases[] = {
      {"2026-12-24 22:00:00", {2026, 12, 24, 22, 0, 0, 0}},
      {"  2024-02-29 23:59:59 ", {2024, 2, 29, 23, 59, 59, 0}},  // leap day
      {"2000-02-29 00:00:00", {2000, 2, 29, 0, 0, 0, 0}},        // leap century
      {"1601-01-01 00:00:00", {1601, 1, 1, 0, 0, 0, 0}},
      {"9999-12-31 23:59:59", {9999, 12, 31, 23, 59, 59, 0}},
  };
  for (const Case& c : cases) {
    Result<ClockReading> reading = ParseClockReading(c.text);
    ASSERT_TRUE(reading) << c.text << ": " << reading.status.message;
    EXPECT_EQ(*reading, c.expected) << c.text;
  }
  // Formatting drops the milliseconds (999 here) and pads the month to two digits.
  EXPECT_EQ(FormatClockReading({1967, 9, 18, 13, 40, 0, 999}), "1967-09-18 13:40:00");
}

TEST(ClockReadingText, InvalidReadingsSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Only the empty text is checked for the full format hint; 1900 fails because a century year is
  // a leap year only when divisible by 400, and 1600 falls just below the first accepted year.
  const Case cases[] = {
      {"", "expected \"YYYY-MM-DD HH:MM:SS\""},
      {"2026-12-24", "expected"},
      {"2026-12-24T22:00:00", "expected"},
      {"2026-1-24 22:00:00", "expected"},
      {"2026-12-24 22:00:00 extra", "expected"},
      {"2026-12-24 22:00:0x", "expected"},
      {"+026-12-24 22:00:00", "expected"},
      {"2026-13-01 00:00:00", "month 13"},
      {"2026-00-01 00:00:00", "month 0"},
      {"2026-02-29 00:00:00", "day 29 does not exist"},
      {"1900-02-29 00:00:00", "day 29 does not exist"},
      {"2026-04-31 00:00:00", "day 31 does not exist"},
      {"2026-04-00 00:00:00", "day 0"},
      {"2026-04-01 24:00:00", "hour 24"},
      {"2026-04-01 23:60:00", "minute 60"},
      {"2026-04-01 23:59:60", "second 60"},
      {"1600-12-31 23:59:59", "year 1600"},
  };
  for (const Case& c : cases) {
    Result<ClockReading> reading = ParseClockReading(c.text);
    ASSERT_FALSE(reading) << c.text;
    // The reason only has to appear somewhere in the message, so the messages can carry more
    // detail.
    EXPECT_NE(reading.status.message.find(c.reason), std::string::npos) << c.text << ": " << reading.status.message;
  }
}

TEST(ClockReadingArithmetic, MillisecondsRoundTripAcrossCalendarEdges) {
  const ClockReading readings[] = {{1970, 1, 1, 0, 0, 0, 0},       {1969, 12, 31, 23, 59, 59, 999},
                                   {1601, 1, 1, 0, 0, 0, 0},       {2000, 2, 29, 12, 30, 15, 250},
                                   {9999, 12, 31, 23, 59, 59, 999}, {2100, 3, 1, 0, 0, 0, 1}};
  // The readings include ones before 1970, which give negative milliseconds, and both ends of the
  // accepted range.
  for (const ClockReading& r : readings) EXPECT_EQ(FromLocalMilliseconds(ToLocalMilliseconds(r)), r) << FormatClockReading(r);
  // One day is 86,400,000 ms, plus 1 s and 5 ms gives 86,401,005, so 1970-01-01 00:00:00 is zero.
  EXPECT_EQ(ToLocalMilliseconds({1970, 1, 2, 0, 0, 1, 5}), 86'401'005);
  // Sunday is 0, so Thursday 1970-01-01 gives 4.
  EXPECT_EQ(DayOfWeek({1970, 1, 1}), 4);
  EXPECT_EQ(DayOfWeek({2026, 12, 13}), 0);
  EXPECT_EQ(DayOfWeek({1601, 1, 1}), 1);
}

// Real time as the test wants it to pass.
struct FakeMonotonic {
  // The counter is shared with every lambda Source() returns, so a change made by the test is seen
  // by a clock that already holds the source. It starts at 5,000 to show that only the time
  // elapsed since the clock started counts.
  std::shared_ptr<std::int64_t> nowMs = std::make_shared<std::int64_t>(5'000);
  MonotonicMilliseconds Source() const {
    return [now = nowMs] { return *now; };
  }
};

TEST(DeviceClock, RunningFromAReadingAddsRealElapsedTime) {
  FakeMonotonic monotonic;
  DeviceClock clock = DeviceClock::RunningFrom({2026, 12, 31, 23, 59, 58, 0}, monotonic.Source());
  EXPECT_EQ(clock.Now(), (ClockReading{2026, 12, 31, 23, 59, 58, 0}));
  *monotonic.nowMs += 2'500;
  // 2,500 ms after 23:59:58 rolls over the minute, hour, day, month and year, leaving 500 ms.
  EXPECT_EQ(clock.Now(), (ClockReading{2027, 1, 1, 0, 0, 0, 500}));
  // TickCount is the time since the clock started (2,500), not the source's value (7,500).
  EXPECT_EQ(clock.TickCount(), 2'500);
  // A running clock cannot be pushed forward, and a refused Advance leaves the tick count as it
  // was.
  EXPECT_FALSE(clock.Advance(std::chrono::seconds(1)));
  EXPECT_EQ(clock.TickCount(), 2'500);
}

TEST(DeviceClock, VirtualClockMovesOnlyWhenTold) {
  DeviceClock clock = DeviceClock::Virtual({2024, 2, 28, 23, 0, 0, 0});
  EXPECT_TRUE(clock.IsVirtual());
  EXPECT_EQ(clock.Now(), (ClockReading{2024, 2, 28, 23, 0, 0, 0}));
  EXPECT_TRUE(clock.Advance(std::chrono::hours(1) + std::chrono::milliseconds(7)));
  // One hour and 7 ms after 23:00 on 28 February of the leap year 2024 lands on 29 February.
  EXPECT_EQ(clock.Now(), (ClockReading{2024, 2, 29, 0, 0, 0, 7}));
  EXPECT_EQ(clock.TickCount(), 3'600'007);
  // Negative steps are refused, so a virtual clock never goes back.
  EXPECT_FALSE(clock.Advance(std::chrono::milliseconds(-1)));
}

TEST(DeviceClock, FromOptions) {
  Result<DeviceClock> fixed = DeviceClock::FromOptions(std::string("2026-12-24 22:00:00"), true);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->Now(), (ClockReading{2026, 12, 24, 22, 0, 0, 0}));
  Result<DeviceClock> bad = DeviceClock::FromOptions(std::string("24.12.2026 22:00"), false);
  ASSERT_FALSE(bad);
  // rfind with position 0 checks that the message starts with the option name and the quoted text.
  EXPECT_EQ(bad.status.message.rfind("--clock: invalid clock reading \"24.12.2026 22:00\"", 0), 0u) << bad.status.message;
  Result<DeviceClock> host = DeviceClock::FromOptions(std::nullopt, false);
  ASSERT_TRUE(host);
  EXPECT_FALSE(host->IsVirtual());
  // A host clock reading is checked only against the first accepted year.
  EXPECT_GE(host->Now().year, kFirstClockYear);
}

}  // namespace
}  // namespace platform
