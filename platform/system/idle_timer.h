#pragma once
// The device's idle timer: the device would power down after a while without input. Programs
// that must stay awake (a sky animating in real time) reset it; the emulation records the
// resets so hosts and tests can see that the program keeps the device awake.

#include <cstdint>
#include <optional>

namespace platform {

struct IdleTimer {
  std::uint64_t resetCount = 0;
  std::optional<std::int64_t> lastResetTick;  // DeviceClock::TickCount of the last reset
};

void ResetIdleTimer(IdleTimer& timer, std::int64_t nowTick);

// Milliseconds since the last reset, or since `startTick` when there was none.
std::int64_t IdleMilliseconds(const IdleTimer& timer, std::int64_t nowTick, std::int64_t startTick = 0);

}  // namespace platform
