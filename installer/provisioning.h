#pragma once
// Installs the desktop's device services into a desktop root: the device loader library for
// every generation, the Application Manager (registered where the installer looks for it) for
// generation 2, and the partnerships with devices.

#include <filesystem>
#include <string>

#include "installer/command_line.h"
#include "installer/desktop.h"

namespace installer {

// Where the Application Manager lies on the desktop, and the loader library's desktop path.
inline constexpr const char* kServicesFolder = "C:\\Program Files\\Windows CE Services";
inline constexpr const char* kAppManagerMachinePath = "C:\\Program Files\\Windows CE Services\\CEAppMgr.exe";
inline constexpr const char* kProvisionedLoaderPath = "C:\\Windows\\System\\libppcload.so";

// `programFolder`: the host folder of tarvik, where the default stand-ins are looked for.
// `report` receives a line per thing done.
platform::Status Provision(Desktop& desktop, const ProvisionOptions& options, const std::filesystem::path& programFolder,
                           std::string* report);

}  // namespace installer
