/*
 * Keeps window timers in one flat vector searched linearly; Set adds or restarts an entry, TakeDue
 * hands out one due timer per call and reschedules it, and NextDueMs tells the caller how long it
 * may wait.
 */
#include "platform/ui/timer_table.h"

#include <algorithm>

namespace ui {

bool TimerTable::Set(WindowHandle window, int id, int periodMs, uint64_t nowMs) {
  if (window == kNoWindow || periodMs < 0) return false;
  // A period of 0 becomes 10 ms; 25 stays 25.
  int period = std::max(periodMs, kMinimumTimerPeriodMs);
  for (Entry& e : entries_) {
    if (e.window == window && e.id == id) {
      e.periodMs = period;
      e.dueMs = nowMs + period;
      return true;
    }
  }
  entries_.push_back(Entry{window, id, period, nowMs + period});
  return true;
}

bool TimerTable::Kill(WindowHandle window, int id) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.window == window && e.id == id; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void TimerTable::KillAllOf(WindowHandle window) {
  std::erase_if(entries_, [&](const Entry& e) { return e.window == window; });
}

std::optional<TimerTable::Due> TimerTable::TakeDue(uint64_t nowMs) {
  Entry* earliest = nullptr;
  for (Entry& e : entries_) {
    // The strict < keeps the earlier entry on equal due times, so ties go to the entry added
    // first.
    if (e.dueMs <= nowMs && (!earliest || e.dueMs < earliest->dueMs)) earliest = &e;
  }
  if (!earliest) return std::nullopt;
  // Rescheduled from nowMs, not from the old due time: a 40 ms timer due at 40 but taken at 95
  // next comes due at 135, not 80.
  earliest->dueMs = nowMs + earliest->periodMs;
  return Due{earliest->window, earliest->id};
}

std::optional<uint64_t> TimerTable::NextDueMs() const {
  std::optional<uint64_t> next;
  for (const Entry& e : entries_) {
    if (!next || e.dueMs < *next) next = e.dueMs;
  }
  return next;
}

bool TimerTable::IsRunning(WindowHandle window, int id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.window == window && e.id == id; });
}

}  // namespace ui
