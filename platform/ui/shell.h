#pragma once
// The handheld shell: the taskbar strip at the top (the active window's title, the
// time, and "ok" for a full-screen dialog) and the input-panel button, with the
// full-screen requests that hide or show them. Drawn in the system colours.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/types.h"

namespace ui {

class Window;
class WindowSystem;
class TaskbarWindow;
class SipButtonWindow;
class InputPanel;

// Full-screen request flags.
enum FullScreenFlags : uint32_t {
  kShowTaskbar = 0x1,
  kHideTaskbar = 0x2,
  kShowSipButton = 0x4,
  kHideSipButton = 0x8,
};

class Shell {
 public:
  explicit Shell(WindowSystem& system);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The shell of the most recently made live Shell (nullptr on the desktop).
  static Shell* Current();

  // A full-screen request made for window (nullptr-safe); false for no flags.
  bool FullScreen(Window* window, uint32_t flags);
  bool TaskbarVisible() const;
  bool SipButtonVisible() const;

  // The time the taskbar shows ("14:05"); the program hands in the device clock.
  void SetClockText(std::function<std::string()> clockText);
  std::string ClockText() const;

  Window* Taskbar() const;
  Window* SipButton() const;
  // The on-screen keyboard, shown and hidden by a tap on the input-panel button.
  Window* InputPanelWindow() const;
  void ShowInputPanel(bool show);

 private:
  WindowSystem& system_;
  std::unique_ptr<TaskbarWindow> taskbar_;
  std::unique_ptr<SipButtonWindow> sipButton_;
  std::unique_ptr<InputPanel> inputPanel_;
  std::function<std::string()> clockText_;
  Shell* previous_ = nullptr;
};

}  // namespace ui
