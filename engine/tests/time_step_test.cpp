#include "engine/time_step.h"

#include <gtest/gtest.h>

#include "engine/civil_clock_reading.h"
#include "engine/observer.h"
#include "platform/system/clock_reading.h"

namespace {

// The civil clock after `steps` steps of `stepSeconds` from `start`, as the program shows it,
// beside the moment it must show.
struct Walk {
    CivilDateTime shown;
    CivilDateTime expected;
};

Walk WalkClock(const platform::ClockReading& start, long steps, long stepSeconds) {
    const Observer observer{};
    TimeBase time;
    CivilDateTime civil = CivilFromClockReading(start);
    SetFromCivilFields(time, civil, observer);
    for (long i = 0; i < steps; ++i) AdvanceLocalJulianDate(time, stepSeconds / 86400.0);
    CalendarFromJulian(time, civil, observer);
    const platform::ClockReading end =
        platform::FromLocalMilliseconds(platform::ToLocalMilliseconds(start) + steps * stepSeconds * 1000);
    return {civil, CivilFromClockReading(end)};
}

void ExpectSameMoment(const CivilDateTime& shown, const CivilDateTime& expected) {
    EXPECT_EQ(shown.year, expected.year);
    EXPECT_EQ(shown.month, expected.month);
    EXPECT_EQ(shown.day, expected.day);
    EXPECT_EQ(shown.hour, expected.hour);
    EXPECT_EQ(shown.minute, expected.minute);
    EXPECT_EQ(shown.second, expected.second);
}

// A million one-minute steps (almost two years) land on the exact minute, forwards and back;
// plain additions would show the clock seconds behind.
TEST(AdvanceLocalJulianDate, AMillionStepsDoNotDrift) {
    const platform::ClockReading start{2026, 12, 24, 22, 0, 0};
    for (const long step : {60L, -60L}) {
        SCOPED_TRACE(step);
        const Walk walk = WalkClock(start, 1000000, step);
        ExpectSameMoment(walk.shown, walk.expected);
    }
}

TEST(AdvanceLocalJulianDate, EveryUnitOfStepLandsOnItsSecond) {
    const platform::ClockReading start{2024, 2, 29, 23, 59, 58};
    const struct {
        long steps, seconds;
    } cases[] = {{86400, 1}, {10000, 5 * 3600}, {5000, 86400}, {400, 30 * 86400}, {300, 31557600 /* 365.25 days */}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Walk walk = WalkClock(start, c.steps, c.seconds);
        ExpectSameMoment(walk.shown, walk.expected);
    }
}

// The clock never leaves the years it can show (and a document or the registry can hold):
// a step across either end is refused and the time stays, to the second.
TEST(AdvanceLocalJulianDate, RefusesStepsThatLeaveTheCalendar) {
    const struct {
        platform::ClockReading start;
        double days;
        bool taken;
    } cases[] = {
        {{9999, 12, 31, 23, 59, 58}, 1.0 / 86400.0, true},
        {{9999, 12, 31, 23, 59, 59}, 1.0 / 86400.0, false},
        {{9990, 6, 1, 12, 0, 0}, 20 * 365.25, false},
        {{2026, 8, 21, 0, 0, 0}, 30000 * 365.25, false},  // would pass year 32767
        {{2026, 8, 21, 0, 0, 0}, 2147483647.0 * 365.25, false},
        {{1601, 1, 1, 0, 0, 1}, -1.0 / 86400.0, true},
        {{1601, 1, 1, 0, 0, 0}, -1.0 / 86400.0, false},
        {{1700, 1, 1, 0, 0, 0}, -200 * 365.25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::FormatClockReading(c.start) + " + " + std::to_string(c.days));
        const Observer observer{};
        TimeBase time;
        CivilDateTime civil = CivilFromClockReading(c.start);
        SetFromCivilFields(time, civil, observer);
        const double before = time.localJulianDate;
        EXPECT_EQ(AdvanceLocalJulianDate(time, c.days), c.taken);
        if (!c.taken) {
            EXPECT_EQ(time.localJulianDate, before);
        }
        CalendarFromJulian(time, civil, observer);
        EXPECT_GE(civil.year, platform::kFirstClockYear);
        EXPECT_LE(civil.year, platform::kLastClockYear);
    }
}

}  // namespace
