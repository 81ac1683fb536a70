/*
 * Adapts a host::Host to the window system's HostPort and TimeSource. Screens, raising and the
 * clock pass straight through. WaitForInput blocks on the host for at most the time until the next
 * timer deadline, then drains every queued host event and turns it into stylus, key or character
 * input. A headless host is detected once, at construction: its clock is advanced rather than
 * slept on, and it reports the end of input when a wait brings nothing.
 */
#include "platform/ui/host_bridge.h"

#include <chrono>
#include <thread>

#include "platform/host/headless_host.h"
#include "platform/ui/utf8.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// Without a due timer the window is still polled now and then (closing it).
constexpr int kIdlePollMs = 250;
}  // namespace

HostBridge::HostBridge(host::Host& host)
    : host_(host), headless_(dynamic_cast<host::HeadlessHost*>(&host) != nullptr) {}

void HostBridge::Present(const gfx::Surface& screen) { host_.Present(screen); }

uint64_t HostBridge::NowMs() const { return host_.NowMs(); }

void HostBridge::SleepUntil(uint64_t deadlineMs) {
  uint64_t now = host_.NowMs();
  if (deadlineMs <= now) return;
  // A headless clock jumps by the remaining gap, so that tests run without real waiting; e.g. with
  // now 1000 and deadline 1040 it advances 40 ms.
  if (auto* headless = dynamic_cast<host::HeadlessHost*>(&host_)) {
    headless->AdvanceClock(deadlineMs - now);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
}

bool HostBridge::WaitForInput(WindowSystem& system, std::optional<uint64_t> deadlineMs) {
  uint64_t now = host_.NowMs();
  int timeout = kIdlePollMs;
  // A deadline already past gives a timeout of 0, which polls without blocking; with no deadline
  // the wait lasts kIdlePollMs.
  if (deadlineMs) timeout = *deadlineMs > now ? static_cast<int>(*deadlineMs - now) : 0;
  // Whether the host reports more events to come is used only by the headless end-of-input check
  // after the loop.
  bool more = host_.WaitForEvent(timeout);
  bool any = false;
  while (auto event = host_.PollEvent()) {
    any = true;
    Point p{event->x, event->y};
    switch (event->kind) {
      case host::EventKind::StylusDown: system.InjectStylus(StylusAction::Down, p); break;
      case host::EventKind::StylusMove: system.InjectStylus(StylusAction::Move, p); break;
      case host::EventKind::StylusUp: system.InjectStylus(StylusAction::Up, p); break;
      case host::EventKind::KeyDown:
      case host::EventKind::KeyUp: {
        int key = static_cast<int>(event->key);
        bool down = event->kind == host::EventKind::KeyDown;
        system.InjectKey(key, down, event->shift, event->control);
        // Keys that type a control character; letters arrive as text.
        if (down && (key == '\b' || key == '\r' || key == '\t' || key == 0x1B)) system.InjectChar(key);
        break;
      }
      case host::EventKind::Text:
        for (int c : DecodeUtf8(event->text)) system.InjectChar(c);
        break;
      // Quit returns at once, and any events queued after it stay unpolled.
      case host::EventKind::Quit: return false;
    }
  }
  // Headless with no input left, nothing will ever happen again.
  return !(headless_ && !any && !more);
}

}  // namespace ui
