#pragma once
// What the desktop stand-in programs with a window (ceappmgr) share around their work: the command
// line options, and the desktop they show it on. With a window the work runs in a progress
// window on the emulated desktop screen (a real window, or headless under a script); without one
// (--headless and no script, NOCTARIS_HEADLESS=1, or no display) its lines go to standard output.
//
//   PROGRAM [--headless] [--script FILE] [--scale N] [--device-root DIR] [--desktop-root DIR] ARGUMENT...

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"
#include "platform/ui/host_session.h"
#include "platform/ui/window_system.h"
#include "standins/services/progress_window.h"

namespace standins {

struct StandInOptions {
  bool headless = false;
  std::string scriptPath;
  int scale = 1;
  std::optional<std::string> deviceRoot;
  std::optional<std::string> desktopRoot;
  std::vector<std::string> arguments;  // the words that are not options
};

// The options, or why they are wrong (an unknown option, a missing value).
platform::Result<StandInOptions> ParseStandInOptions(const std::vector<std::string>& words,
                                                     const platform::EnvironmentLookup& environment);

class StandInSession {
 public:
  // Opens the window the options ask for; when no window can be opened, works without one.
  // Fails only for a script that cannot be read.
  static platform::Result<std::unique_ptr<StandInSession>> Open(const StandInOptions& options, const std::string& title);

  bool HasWindow() const { return system_ != nullptr; }
  // A notice with an OK button; without a window it goes to standard error.
  void Tell(const std::string& text, const std::string& caption);
  // Runs the tasks and returns the closing text.
  std::string Run(const std::string& caption, std::vector<ProgressTask> tasks, const std::function<std::string()>& closing);
  // The program's exit code, or 1 when its script failed.
  int ExitCode(int programExitCode) const;

 private:
  std::unique_ptr<ui::HostSession> host_;
  std::unique_ptr<ui::WindowSystem> system_;
};

}  // namespace standins
