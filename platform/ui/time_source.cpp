/*
 * Implements the real clock: times are whole milliseconds since this clock was constructed, read
 * from the monotonic steady clock.
 */
#include "platform/ui/time_source.h"

#include <chrono>
#include <thread>

namespace ui {

namespace {
uint64_t SteadyNs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}
}  // namespace

SteadyClock::SteadyClock() : startNs_(SteadyNs()) {}

// Truncates: 1,999,999 ns after start reads as 1 ms.
uint64_t SteadyClock::NowMs() const { return (SteadyNs() - startNs_) / 1000000; }

void SteadyClock::SleepUntil(uint64_t deadlineMs) {
  uint64_t now = NowMs();
  // Blocks the calling thread for the remaining milliseconds.
  if (deadlineMs > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
}

}  // namespace ui
