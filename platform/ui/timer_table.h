#pragma once
// Window timers: one entry per (window, id). A timer that comes due produces one
// Timer message; like the device, a late timer is not delivered twice to catch up.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/types.h"

namespace ui {

// The platform's shortest period; a requested period of 0 is taken as this.
inline constexpr int kMinimumTimerPeriodMs = 10;

class TimerTable {
 public:
  // Starts or restarts the timer; a negative period is refused.
  bool Set(WindowHandle window, int id, int periodMs, uint64_t nowMs);
  bool Kill(WindowHandle window, int id);
  void KillAllOf(WindowHandle window);

  // The earliest timer due at or before nowMs; its next due time moves one period on
  // from now. Empty when none is due.
  struct Due {
    WindowHandle window;
    int id;
  };
  std::optional<Due> TakeDue(uint64_t nowMs);

  // When the next timer comes due (empty when no timer runs).
  std::optional<uint64_t> NextDueMs() const;

  bool IsRunning(WindowHandle window, int id) const;

 private:
  struct Entry {
    WindowHandle window;
    int id;
    int periodMs;
    uint64_t dueMs;
  };
  std::vector<Entry> entries_;
};

}  // namespace ui
