#pragma once
// One installation, from Install to its result: the channel through the device loader library
// or the Application Manager, the filter stage, and the launch of the Application Manager.
// Every step returns a ResultCode: 0, or the number of the message that tells why it stopped
// (136, a cancellation, is never shown).

#include <cstdint>
#include <string>
#include <vector>

#include "installer/desktop.h"
#include "installer/device_loader.h"
#include "installer/distributor_hooks.h"
#include "installer/installer_ui.h"
#include "installer/setup_description.h"

namespace installer {

using ResultCode = int;
inline constexpr ResultCode kResultSuccess = 0;

struct InstallRun {
  InstallRun(const SetupDescription& setup, Desktop& desktopMachine, InstallerUi& userInterface,
             const DistributorHooks& distributorHooks)
      : description(setup), desktop(desktopMachine), ui(userInterface), hooks(distributorHooks) {}

  SetupDescription description;  // a copy: the run adds processor-specific files to requiredBytes
  std::string desktopDestination;
  // Files channel 2 put into desktopDestination where there were none: the uninstall removes them.
  std::vector<std::string> desktopCopies;
  std::string loaderCommandLine;
  std::string appManagerCommandLine;
  std::string cpuType;
  std::int32_t loadStatus = 0;
  std::string loadProblem;  // the loader's account of a failed Load, when it gives one
  DeviceLoader loader;
  Desktop& desktop;
  InstallerUi& ui;
  const DistributorHooks& hooks;
};

// The message a status of the loader's Load maps to (0 for success).
ResultCode MapLoadStatus(std::int32_t status);

ResultCode RunLoaderChannel(InstallRun& run);
ResultCode RunAppManagerChannel(InstallRun& run);
ResultCode LaunchAppManager(InstallRun& run);
// The whole run: the channel, the filters, the Application Manager.
ResultCode RunInstallation(InstallRun& run);

// Install pressed (the main window is hidden by then): the OnInstall hook, the licence, the
// run, OnFinish and the closing message. Returns the run's result; `ended` tells whether the
// installer ends silently before a run (OnInstall 0 or the licence refused).
ResultCode InstallCommand(const SetupDescription& description, Desktop& desktop, InstallerUi& ui,
                          const DistributorHooks& hooks);

}  // namespace installer
