/*
 * Counts idle-timer resets and measures idle time from the latest reset tick, or else from a start
 * tick.
 */
#include "platform/system/idle_timer.h"

namespace platform {

void ResetIdleTimer(IdleTimer& timer, std::int64_t nowTick) {
  ++timer.resetCount;
  timer.lastResetTick = nowTick;
}

std::int64_t IdleMilliseconds(const IdleTimer& timer, std::int64_t nowTick, std::int64_t startTick) {
  return nowTick - timer.lastResetTick.value_or(startTick);
}

}  // namespace platform
