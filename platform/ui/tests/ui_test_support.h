#pragma once
// A window system on a virtual clock, driven by a script, for the ui tests.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/script.h"
#include "platform/ui/time_source.h"
#include "platform/ui/window_system.h"

namespace ui::testing {

class ScriptedSystem {
 public:
  explicit ScriptedSystem(Flavour flavour = Flavour::Handheld)
      : system_(clock_, flavour, flavour == Flavour::Handheld ? kHandheldScreen : kDesktopScreen) {}

  // Installs the script as the system's input; fails the test when it does not parse.
  void Drive(const std::string& script) {
    ScriptParseResult parsed = ParseScript(script);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    runner_ = std::make_unique<ScriptRunner>(parsed.lines);
    system_.SetHost(runner_.get());
  }

  WindowSystem& System() { return system_; }
  VirtualClock& Clock() { return clock_; }
  ScriptRunner& Runner() { return *runner_; }

 private:
  VirtualClock clock_;
  WindowSystem system_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace ui::testing
