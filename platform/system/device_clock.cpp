/*
 * All three clock modes share one elapsed-time rule. A virtual clock counts only what Advance
 * added; the real-time modes subtract the monotonic reading taken at construction from the current
 * one. Now adds that elapsed time to the start reading's millisecond count, except in host mode,
 * which asks the host's local time on every call.
 */
#include "platform/system/device_clock.h"

#include <ctime>

namespace platform {

MonotonicMilliseconds HostMonotonicMilliseconds() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

ClockReading HostLocalReading() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // tm counts years from 1900 and months from 0. The milliseconds come from the same instant `now`
  // as the seconds.
  return ClockReading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, static_cast<int>(sinceEpoch % 1000)};
}

DeviceClock::DeviceClock(Mode mode, std::int64_t startLocalMs, MonotonicMilliseconds monotonic)
    : mode_(mode), startLocalMs_(startLocalMs), monotonic_(std::move(monotonic)) {
  // The monotonic reading is taken once here, so TickCount starts at 0 when the clock is made. A
  // virtual clock has no monotonic source.
  if (monotonic_) monotonicAtStart_ = monotonic_();
}

DeviceClock DeviceClock::FollowingHost(MonotonicMilliseconds monotonic) {
  return DeviceClock(Mode::Host, 0, std::move(monotonic));
}

DeviceClock DeviceClock::RunningFrom(const ClockReading& start, MonotonicMilliseconds monotonic) {
  return DeviceClock(Mode::RunningFrom, ToLocalMilliseconds(start), std::move(monotonic));
}

DeviceClock DeviceClock::Virtual(const ClockReading& start) {
  return DeviceClock(Mode::Virtual, ToLocalMilliseconds(start), nullptr);
}

Result<DeviceClock> DeviceClock::FromOptions(const std::optional<std::string>& clockOption, bool virtualTime) {
  // Without --clock, a virtual clock takes the host's time at this moment as its start and does
  // not move from it until advanced.
  if (!clockOption) return virtualTime ? Virtual(HostLocalReading()) : FollowingHost();
  Result<ClockReading> start = ParseClockReading(*clockOption);
  if (!start) return Status::Failure(start.status.code, "--clock: " + start.status.message);
  return virtualTime ? Virtual(*start) : RunningFrom(*start);
}

std::int64_t DeviceClock::ElapsedMilliseconds() const {
  return mode_ == Mode::Virtual ? advancedMs_ : monotonic_() - monotonicAtStart_;
}

ClockReading DeviceClock::Now() const {
  if (mode_ == Mode::Host) return HostLocalReading();
  return FromLocalMilliseconds(startLocalMs_ + ElapsedMilliseconds());
}

std::int64_t DeviceClock::TickCount() const { return ElapsedMilliseconds(); }

bool DeviceClock::Advance(std::chrono::milliseconds amount) {
  // Negative amounts are refused, so a virtual clock never runs back.
  if (mode_ != Mode::Virtual || amount.count() < 0) return false;
  advancedMs_ += amount.count();
  return true;
}

}  // namespace platform
