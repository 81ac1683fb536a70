#pragma once
#include <cstdint>
#include <optional>

struct Settings;

// The change of the local Julian date (days) for `count` units of `unit` times `factor`:
// seconds, minutes, hours, days, months of 30 days, years of 365.25 days; 0 for any
// other unit. Pure arithmetic on the date, never a calendar operation.
double TimeStepDays(int32_t unit, int32_t count, double factor);

// The update parameters that make each tick read the device clock instead of stepping:
// 5 units of seconds every 5 seconds.
bool IsRealTimeParameters(const Settings& settings);

// The timer period for the update interval in seconds; nothing when the platform cannot
// take it (a negative interval, or one too long for its timers).
std::optional<int> UpdateTimerPeriodMs(int32_t intervalSeconds);
