#pragma once
// The emulated desktop the installer runs on: its files (drive folders below the desktop root,
// the host's files as drive Z:), its registry, its stand-in table, and the connected device.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/registry.h"
#include "platform/system/stand_ins.h"
#include "platform/system/status.h"

namespace installer {

struct Desktop {
  platform::MachineRoot root{{}, platform::MachineKind::Desktop};
  platform::Registry registry;
  platform::StandInTable standIns;
  std::filesystem::path deviceRootFolder;  // the connected handheld
};

// The desktop's system folders, where the library search looks after the program's folder.
inline constexpr const char* kSystemFolder = "C:\\Windows\\System";
inline constexpr const char* kWindowsFolder = "C:\\Windows";

// Opens the desktop at `rootFolder`: its registry file and stand-in table. A registry file
// that could not be read is set aside by the registry; its problem comes back in `warning`.
platform::Result<Desktop> OpenDesktop(const std::filesystem::path& rootFolder,
                                      const std::filesystem::path& deviceRootFolder, std::string* warning);

// Folders searched for a library named without a folder: the installer's folder first.
std::vector<std::string> LibrarySearchPath(const std::string& programFolder);

// Machine path of a file in a folder ("C:\a" + "b" = "C:\a\b"; "C:\" + "b" = "C:\b").
std::string JoinMachinePath(const std::string& folder, const std::string& name);

// Exports both machines' root folders to this process's environment, so libraries loaded into
// it and programs started from it find the same machines.
platform::Status ExportMachineRoots(const Desktop& desktop);

}  // namespace installer
