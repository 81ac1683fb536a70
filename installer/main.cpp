// tarvik: the desktop installer. Runs the installation of its setup folder in a window of the
// emulated desktop (or headless, driven by a script), or provisions a desktop's device services.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "installer/command_line.h"
#include "installer/desktop.h"
#include "installer/main_window.h"
#include "installer/provisioning.h"
#include "platform/gfx/bitmap.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/system/short_run_memory.h"
#include "platform/ui/host_session.h"
#include "platform/ui/script.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/installer/bitmaps/installer_bitmap_resources.h"

namespace {

constexpr int kCommandLineErrorExitCode = 2;
// Set for the programs tarvik starts (and libraries loaded into it) when it runs headless.
constexpr const char* kHeadlessVariable = "NOCTARIS_HEADLESS";
// The installation did not complete: it failed, was cancelled, or never started.
constexpr int kNotInstalledExitCode = 3;

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  return self.parent_path();
}

int Fail(const std::string& message) {
  std::cerr << "tarvik: " << message << "\n";
  return kCommandLineErrorExitCode;
}

}  // namespace

static int RunProgram(int argc, char** argv) {
  const installer::TarvikCommandLineParse parsed =
      installer::ParseTarvikCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.commandLine) return Fail(parsed.error);
  const installer::TarvikCommandLine& line = *parsed.commandLine;
  if (line.help) {
    std::cout << installer::TarvikUsage();
    return 0;
  }
  // A script that cannot be read fails before anything is made, the desktop root included.
  if (!line.scriptPath.empty()) {
    const ui::ScriptParseResult script = ui::LoadScriptFile(line.scriptPath);
    if (!script.ok()) return Fail(script.error);
  }
  // An installation is a short run: its memory comes from a heap that is never trimmed, in
  // 2 MiB pages where the system allows (a fresh page costs a fault).
  platform::KeepLargeBlocksInHeap();
  const std::filesystem::path programFolder = ProgramFolder(argv[0]);
  const platform::EnvironmentLookup environment = platform::ProcessEnvironment();
  platform::Result<std::filesystem::path> desktopRoot =
      platform::ResolveMachineRootFolder(platform::MachineKind::Desktop, line.desktopRoot, environment);
  if (!desktopRoot) return Fail(desktopRoot.status.message);
  platform::Result<std::filesystem::path> deviceRoot =
      platform::ResolveMachineRootFolder(platform::MachineKind::Device, line.deviceRoot, environment);
  if (!deviceRoot) return Fail(deviceRoot.status.message);
  std::string warning;
  platform::Result<installer::Desktop> desktop = installer::OpenDesktop(*desktopRoot, *deviceRoot, &warning);
  if (!desktop) return Fail(desktop.status.message);
  if (!warning.empty()) std::cerr << "tarvik: " << warning << "\n";

  if (line.provision) {
    std::string report;
    const platform::Status provisioned = installer::Provision(*desktop, *line.provision, programFolder, &report);
    if (!provisioned) return Fail(provisioned.message);
    std::cout << report;
    return 0;
  }

  std::error_code error;
  const std::filesystem::path setupHost =
      line.setupFolder ? std::filesystem::absolute(*line.setupFolder, error) : programFolder;
  platform::Result<std::string> setupFolder = platform::DesktopPathOfHostPath(desktop->root, setupHost);
  if (!setupFolder) return Fail("the setup folder has no desktop path: " + setupFolder.status.message);
  if (const platform::Status exported = installer::ExportMachineRoots(*desktop); !exported)
    return Fail(exported.message);
  // A headless installation stays headless to the end: the Application Manager it starts must
  // not open a window that nobody will close, even where a display is at hand.
  if (line.headless && ::setenv(kHeadlessVariable, "1", 1) != 0) return Fail("cannot pass on the headless mode");

  ui::HostSessionOptions options;
  options.headless = line.headless;
  options.scale = line.scale;
  options.scriptPath = line.scriptPath;
  options.title = "Tarvik";
  options.screen = ui::kDesktopScreen;
  std::string sessionError;
  auto session = ui::HostSession::Open(options, &sessionError);
  if (!session) return Fail(sessionError);
  ui::WindowSystem system(session->Clock(), ui::Flavour::Desktop, ui::kDesktopScreen);
  session->Attach(system);
  system.SetBitmapLoader([](int id) {
    const std::span<const uint8_t> bytes = InstallerBitmapResource(id);
    return bytes.empty() ? gfx::kNoHandle : gfx::LoadBitmapFromMemory(bytes.data(), bytes.size());
  });
  // A registry that had to be repaired or set aside is told before anything is installed over it.
  if (!warning.empty()) ui::MessageBox(nullptr, warning, "Tarvik", ui::kMbOk | ui::kMbIconExclamation);
  installer::InstallerMainWindow window(*desktop, *setupFolder);
  window.DoModal();
  const std::optional<installer::ResultCode> result = window.RunResult();
  return session->ExitCode(result && *result == installer::kResultSuccess ? 0 : kNotInstalledExitCode);
}

int main(int argc, char** argv) {
  return platform::RunWithinMemory("tarvik", [&] { return RunProgram(argc, argv); });
}
