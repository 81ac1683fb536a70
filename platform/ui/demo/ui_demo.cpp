// ui_demo: shows the demonstration dialog and its confirmation box on the handheld
// screen with its shell, in a real window or headless, optionally driven by a script.
//   ui_demo [--headless] [--scale N] [--script FILE]
// Prints the confirmation box's answer (6 yes, 7 no, 2 cancel). Exit code 1 when the
// script failed, 2 for bad arguments, an unreadable script or no window.
#include <cstring>
#include <iostream>

#include "platform/ui/demo/demo_dialog.h"
#include "platform/ui/host_session.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"

namespace {
// The taskbar's time in the demonstration, fixed so that screenshots repeat.
constexpr const char* kDemoClockText = "21:30";
}  // namespace

int main(int argc, char** argv) {
  ui::HostSessionOptions options;
  options.title = "ui_demo";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
      options.scriptPath = argv[++i];
    } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
      options.scale = std::atoi(argv[++i]);
    } else {
      std::cerr << "usage: ui_demo [--headless] [--scale N] [--script FILE]\n";
      return 2;
    }
  }
  std::string error;
  auto session = ui::HostSession::Open(options, &error);
  if (!session) {
    std::cerr << "ui_demo: " << error << "\n";
    return 2;
  }
  ui::WindowSystem system(session->Clock());
  session->Attach(system);
  ui::Shell shell(system);
  shell.SetClockText([] { return std::string(kDemoClockText); });
  shell.FullScreen(nullptr, ui::kShowTaskbar | ui::kShowSipButton);
  int answer = ui::demo::RunDemo();
  int code = session->ExitCode(0);
  if (code == 0) std::cout << "answer " << answer << "\n";
  return code;
}
