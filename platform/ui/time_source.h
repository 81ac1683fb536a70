#pragma once
// Where the window system's timers read the time: the real monotonic clock of the
// host, or a virtual clock that moves only when told (headless runs and tests).
#include <cstdint>

namespace ui {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual uint64_t NowMs() const = 0;
  // Lets the time run up to deadlineMs (no-op if already past).
  virtual void SleepUntil(uint64_t deadlineMs) = 0;
};

class VirtualClock final : public TimeSource {
 public:
  uint64_t NowMs() const override { return nowMs_; }
  void SleepUntil(uint64_t deadlineMs) override {
    if (deadlineMs > nowMs_) nowMs_ = deadlineMs;
  }
  void Advance(uint64_t ms) { nowMs_ += ms; }

 private:
  uint64_t nowMs_ = 0;
};

class SteadyClock final : public TimeSource {
 public:
  SteadyClock();
  uint64_t NowMs() const override;
  void SleepUntil(uint64_t deadlineMs) override;

 private:
  uint64_t startNs_;
};

}  // namespace ui
