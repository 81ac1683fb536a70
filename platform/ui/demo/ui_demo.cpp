// ui_demo: shows the demonstration dialog and then a message box on the handheld
// screen with its shell, in a real window or headless, optionally driven by a script.
//   ui_demo [--headless] [--scale N] [--script FILE]
// Prints the message box's answer (6 yes, 7 no, 2 cancel). Exit code 1 when the
// script failed, 2 for bad arguments or no window.
#include <cstring>
#include <iostream>

#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/ui/demo/demo_dialog.h"
#include "platform/ui/host_bridge.h"
#include "platform/ui/script.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"

namespace {
// The taskbar's time in the demonstration, fixed so that screenshots repeat.
constexpr const char* kDemoClockText = "21:30";
constexpr int kDefaultScale = 2;
}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  int scale = kDefaultScale;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
      scriptPath = argv[++i];
    } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
      scale = std::atoi(argv[++i]);
    } else {
      std::cerr << "usage: ui_demo [--headless] [--scale N] [--script FILE]\n";
      return 2;
    }
  }
  std::unique_ptr<host::Host> hostBackend;
  if (headless) {
    hostBackend = std::make_unique<host::HeadlessHost>(ui::kHandheldScreen.cx, ui::kHandheldScreen.cy);
  } else {
    std::string error;
    hostBackend = host::OpenSdlHost(ui::kHandheldScreen.cx, ui::kHandheldScreen.cy, scale, "ui_demo", &error);
    if (!hostBackend) {
      std::cerr << "ui_demo: " << error << "\n";
      return 2;
    }
  }
  ui::HostBridge bridge(*hostBackend);
  std::unique_ptr<ui::ScriptRunner> runner;
  if (!scriptPath.empty()) {
    ui::ScriptParseResult parsed = ui::LoadScriptFile(scriptPath);
    if (!parsed.ok()) {
      std::cerr << scriptPath << ": " << parsed.error << "\n";
      return 2;
    }
    runner = std::make_unique<ui::ScriptRunner>(parsed.lines, &bridge);
    if (!headless) runner->SetScreenshotSource([&bridge] { return bridge.Host().CaptureScreen(); });
  }
  ui::WindowSystem system(bridge);
  system.SetHost(runner ? static_cast<ui::HostPort*>(runner.get()) : &bridge);
  ui::Shell shell(system);
  shell.SetClockText([] { return std::string(kDemoClockText); });
  shell.FullScreen(nullptr, ui::kShowTaskbar | ui::kShowSipButton);
  int answer = ui::demo::RunDemo();
  if (runner && runner->Failed()) {
    std::cerr << scriptPath << ": " << runner->Error() << "\n";
    return 1;
  }
  std::cout << "answer " << answer << "\n";
  return 0;
}
