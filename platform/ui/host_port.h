#pragma once
// What the window system needs from the host: a place to show the composed screen
// and a source of input. The SDL window, the headless backend and the script runner
// each provide one.
#include <cstdint>
#include <optional>

#include "platform/gfx/surface.h"

namespace ui {

class WindowSystem;

class HostPort {
 public:
  virtual ~HostPort() = default;
  // Shows the screen as composed now (nothing to do without a window).
  virtual void Present(const gfx::Surface& screen) = 0;
  // Whether a presented screen is seen at all: a headless host's is not, and the window
  // system then composes the screen only when it is asked for (a screenshot).
  virtual bool ShowsScreen() const { return true; }
  // Called when the window system has nothing left to do: waits for input (at most
  // until deadlineMs, when a timer is due then) and injects it into the system.
  // Returns false when no input will ever come again (window closed, script ended):
  // the system then asks the program to quit.
  virtual bool WaitForInput(WindowSystem& system, std::optional<uint64_t> deadlineMs) = 0;
  // Brings the host's window to the front of the desktop (nothing to do without one).
  virtual void Raise() {}
};

}  // namespace ui
