// peghelp: the device's help viewer ("PegHelp.exe"). Shows a help file of the
// emulated handheld on its screen, in a window or headless (also when the starting
// program says so with NOCTARIS_HEADLESS=1), optionally driven by a script. Exit
// code 1 when the script failed, 2 for a bad command line, a device root that cannot
// be found or no window.
#include <cstdio>
#include <iostream>

#include "platform/host/device_window.h"
#include "platform/system/device_clock.h"
#include "platform/system/device_system_colours.h"
#include "platform/system/device_paths.h"
#include "platform/ui/device_colours.h"
#include "platform/ui/helper_program.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/ui/host_session.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"
#include "standins/peghelp/help_command_line.h"
#include "standins/peghelp/help_viewer.h"

namespace {

constexpr const char* kHeadlessVariable = "NOCTARIS_HEADLESS";

std::string TaskbarTime(const platform::ClockReading& reading) {
  char text[8];
  std::snprintf(text, sizeof text, "%d:%02d", reading.hour, reading.minute);
  return text;
}

}  // namespace

static int RunProgram(int argc, char** argv) {
  const help::HelpCommandLineParse parsed = help::ParseHelpCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.commandLine) {
    std::cerr << "peghelp: " << parsed.error << "\n" << help::HelpCommandLineUsage();
    return help::kHelpCommandLineErrorExitCode;
  }
  help::HelpCommandLine line = *parsed.commandLine;
  // A program running headless starts its helpers headless too.
  if (const std::optional<std::string> headless = platform::ProcessEnvironment()(kHeadlessVariable))
    line.headless = line.headless || (!headless->empty() && *headless != "0");
  if (line.help) {
    std::cout << help::HelpCommandLineUsage();
    return 0;
  }
  const platform::Result<std::filesystem::path> folder =
      platform::ResolveMachineRootFolder(platform::MachineKind::Device, line.deviceRoot, platform::ProcessEnvironment());
  if (!folder) {
    std::cerr << "peghelp: " << folder.status.message << "\n";
    return help::kHelpCommandLineErrorExitCode;
  }
  platform::Result<platform::DeviceClock> clock = platform::DeviceClock::FromOptions(line.clock, line.headless);
  if (!clock) {
    std::cerr << "peghelp: " << clock.status.message << "\n";
    return help::kHelpCommandLineErrorExitCode;
  }

  ui::HostSessionOptions options;
  options.headless = line.headless;
  options.title = "Help";
  // Without a scale of its own: that of the window it was started from, else the largest that fits.
  options.scale = line.scale.value_or(host::kFitWindowScale);
  if (line.scriptPath) options.scriptPath = *line.scriptPath;
  std::string error;
  auto session = ui::HostSession::Open(options, &error);
  if (!session) {
    std::cerr << "peghelp: " << error << "\n";
    return help::kHelpCommandLineErrorExitCode;
  }
  ui::WindowSystem system(session->Clock());
  session->Attach(system);
  const platform::SystemColours deviceColours = platform::ReadDeviceSystemColours(*folder);
  ui::PaintWithDeviceColours(system, deviceColours);
  ui::Shell shell(system);
  const platform::DeviceClock& deviceClock = *clock;
  shell.SetClockText([&deviceClock] { return TaskbarTime(deviceClock.Now()); });

  const platform::MachineRoot device{*folder, platform::MachineKind::Device};
  help::HelpViewer viewer(device);
  const help::HelpLocation start = line.target.empty() ? help::HelpLocation{} : help::ResolveHelpTarget(line.target, "");
  if (!viewer.CreateViewer(system, start)) {
    std::cerr << "peghelp: the viewer window could not be made\n";
    return 1;
  }
  system.RunLoop([] { return false; });
  ui::ReturnToStarter(device);
  return session->ExitCode(0);
}

int main(int argc, char** argv) {
  return platform::RunWithinMemory("peghelp", [&] { return RunProgram(argc, argv); });
}
