/*
 * Turns the stored update settings into numbers for the clock: how many days one time step moves,
 * whether the settings mean real time, and the timer period in milliseconds.
 */
#include "shell/update_parameters.h"

#include <array>
#include <limits>

#include "settings/settings.h"

namespace {

// Days per unit, indexed by the unit setting. For example, unit 2 (hours) with count 3 and factor
// 1 gives 3 / 24 = 0.125 days.
constexpr std::array<double, 6> kUnitDays = {1.0 / 86400.0, 1.0 / 1440.0, 1.0 / 24.0, 1.0, 30.0, 365.25};
constexpr int32_t kRealTimeStepCount = 5;
constexpr int32_t kRealTimeIntervalSeconds = 5;
constexpr int32_t kSecondsUnit = 0;
constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

double TimeStepDays(int32_t unit, int32_t count, double factor) {
    if (unit < 0 || unit >= static_cast<int32_t>(kUnitDays.size())) return 0.0;
    return factor * count * kUnitDays[static_cast<std::size_t>(unit)];
}

bool IsRealTimeParameters(const Settings& settings) {
    return settings.updateIntervalSeconds == kRealTimeIntervalSeconds &&
           settings.updateStepCount == kRealTimeStepCount && settings.updateUnit == kSecondsUnit;
}

std::optional<int> UpdateTimerPeriodMs(int32_t intervalSeconds) {
    const int64_t period = static_cast<int64_t>(intervalSeconds) * kMillisecondsPerSecond;
    // The product is formed in 64 bits, so 3,000,000 seconds (3e9 ms) is refused here instead of
    // wrapping round in int.
    if (period < 0 || period > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(period);
}
