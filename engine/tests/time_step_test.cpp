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

}  // namespace
