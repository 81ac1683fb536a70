#pragma once
// The device's local clock. Three modes:
//  - host: the host's local time;
//  - running from a reading: starts at a chosen reading (--clock) and runs on with real time,
//    so every run can start at the same moment;
//  - virtual: starts at a reading and moves only when Advance is called (headless runs, tests).
// TickCount counts milliseconds since the clock was made, in every mode, for timers.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/clock_reading.h"
#include "platform/system/status.h"

namespace platform {

// Milliseconds of a steady host clock; replaceable so tests control the passing of real time.
using MonotonicMilliseconds = std::function<std::int64_t()>;
MonotonicMilliseconds HostMonotonicMilliseconds();

// The host's local time now.
ClockReading HostLocalReading();

class DeviceClock {
 public:
  static DeviceClock FollowingHost(MonotonicMilliseconds monotonic = HostMonotonicMilliseconds());
  static DeviceClock RunningFrom(const ClockReading& start, MonotonicMilliseconds monotonic = HostMonotonicMilliseconds());
  static DeviceClock Virtual(const ClockReading& start);

  // The clock for a program's options: `clockOption` is the --clock text, if given; a virtual
  // clock starts there or at the host's time now. A bad reading is an error naming the option.
  static Result<DeviceClock> FromOptions(const std::optional<std::string>& clockOption, bool virtualTime);

  ClockReading Now() const;
  std::int64_t TickCount() const;  // milliseconds since the clock was made

  bool IsVirtual() const { return mode_ == Mode::Virtual; }
  // Moves a virtual clock on; refused (false) by the real-time modes, whose time cannot be pushed.
  bool Advance(std::chrono::milliseconds amount);

 private:
  enum class Mode { Host, RunningFrom, Virtual };
  DeviceClock(Mode mode, std::int64_t startLocalMs, MonotonicMilliseconds monotonic);
  std::int64_t ElapsedMilliseconds() const;

  Mode mode_;
  std::int64_t startLocalMs_;       // the reading at creation (RunningFrom, Virtual)
  MonotonicMilliseconds monotonic_;  // real-time modes
  std::int64_t monotonicAtStart_ = 0;
  std::int64_t advancedMs_ = 0;  // virtual mode
};

}  // namespace platform
