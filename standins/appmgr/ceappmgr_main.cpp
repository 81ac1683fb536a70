// ceappmgr: the Application Manager of the emulated desktop ("CEAppMgr.exe"). Installs the
// cabinets an Application Manager file lists onto the connected device, showing its progress.
//   ceappmgr [--headless] [--script FILE] [--scale N] [--device-root DIR] [--desktop-root DIR] FILE.ini
// FILE.ini is a desktop path ("C:\Program Files\x\App.ini"), or a host path starting with "/".
// Exit code 0 when every cabinet was installed, 1 when one was not (or no device is connected),
// 2 for bad arguments or an unreadable manager file.
#include <filesystem>
#include <iostream>

#include "platform/system/atomic_file.h"
#include "platform/system/device_paths.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/system/short_run_memory.h"
#include "standins/appmgr/appmgr_ini.h"
#include "standins/appmgr/cabinet_install.h"
#include "standins/services/connected_device.h"
#include "standins/services/plain_file_name.h"
#include "standins/services/standin_session.h"

namespace {

namespace fs = std::filesystem;
using namespace standins;

constexpr const char* kCaption = "Application Manager";
constexpr std::uintmax_t kMaxManagerFileBytes = 1024 * 1024;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

platform::Result<fs::path> HostPathOf(const std::string& path, const StandInOptions& options) {
  if (!path.empty() && path.front() == '/') return fs::path(path);
  auto desktop = platform::ResolveMachineRootFolder(platform::MachineKind::Desktop, options.desktopRoot,
                                                    platform::ProcessEnvironment());
  if (!desktop) return desktop.status;
  return platform::MapToHost({*desktop, platform::MachineKind::Desktop}, path);
}

std::vector<std::string> InstallFromFolder(const platform::MachineRoot& device, const fs::path& folder,
                                           const std::string& cabinet, int& failures) {
  platform::Result<fs::path> file = FileInFolder(folder, cabinet);
  platform::Result<std::string> bytes =
      file ? platform::ReadHostFile(*file, kMaxCabinetBytes) : platform::Result<std::string>(file.status);
  if (!bytes) {
    ++failures;
    return {"Not installed: " + bytes.status.message};
  }
  CabinetOutcome outcome = InstallCabinet(device, *bytes);
  if (!outcome.installed) ++failures;
  return outcome.lines;
}

}  // namespace

static int RunProgram(int argc, char** argv) {
  // An installation is a short run: its memory (the cabinet, then its unpacked files) comes
  // from a heap that is never trimmed, in 2 MiB pages where the system allows.
  platform::KeepLargeBlocksInHeap();
  const platform::Result<StandInOptions> options =
      ParseStandInOptions(std::vector<std::string>(argv + 1, argv + argc), platform::ProcessEnvironment());
  if (!options || options->arguments.size() != 1) {
    std::cerr << "ceappmgr: " << (options ? "name one Application Manager file" : options.status.message) << "\n"
              << "usage: ceappmgr [--headless] [--script FILE] [--scale N] [--device-root DIR] [--desktop-root DIR] "
                 "FILE.ini\n";
    return kExitUsage;
  }
  auto session = StandInSession::Open(*options, "ceappmgr");
  if (!session) {
    std::cerr << "ceappmgr: " << session.status.message << "\n";
    return kExitUsage;
  }
  StandInSession& desktop = **session;

  const std::string& iniPath = options->arguments.front();
  platform::Result<fs::path> iniFile = HostPathOf(iniPath, *options);
  platform::Result<std::string> iniText =
      iniFile ? platform::ReadHostFile(*iniFile, kMaxManagerFileBytes) : platform::Result<std::string>(iniFile.status);
  platform::Result<std::vector<AppManagerComponent>> components =
      iniText ? ParseAppManagerIni(*iniText) : platform::Result<std::vector<AppManagerComponent>>(iniText.status);
  if (!components) {
    desktop.Tell("Cannot install from " + iniPath + ":\n" + components.status.message, kCaption);
    return desktop.ExitCode(kExitUsage);
  }
  const platform::Result<platform::MachineRoot> device = LocateDevice(options->deviceRoot, platform::ProcessEnvironment());
  if (!device || !IsConnected(*device)) {
    desktop.Tell("No device is connected" + (device ? " (" + device->hostFolder.string() + ")" : std::string()) + ".",
                 kCaption);
    return desktop.ExitCode(kExitFailed);
  }

  int failures = 0, cabinets = 0;
  std::vector<ProgressTask> tasks;
  for (const AppManagerComponent& component : *components) {
    for (const std::string& cabinet : component.cabinets) {
      ++cabinets;
      tasks.push_back({"Installing " + component.description + " (" + cabinet + ")", [&, cabinet] {
                         return InstallFromFolder(*device, iniFile->parent_path(), cabinet, failures);
                       }});
    }
  }
  desktop.Run(kCaption, std::move(tasks), [&] {
    if (failures == 0) return std::string("Installation complete. The application is ready on the device.");
    return std::to_string(failures) + " of " + std::to_string(cabinets) + " cabinets could not be installed.";
  });
  return desktop.ExitCode(failures == 0 ? 0 : kExitFailed);
}

int main(int argc, char** argv) {
  return platform::RunWithinMemory("ceappmgr", [&] { return RunProgram(argc, argv); });
}
