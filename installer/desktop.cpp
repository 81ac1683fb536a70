#include "installer/desktop.h"

#include <cstdlib>

namespace installer {

platform::Result<Desktop> OpenDesktop(const std::filesystem::path& rootFolder,
                                      const std::filesystem::path& deviceRootFolder, std::string* warning) {
  Desktop desktop;
  desktop.root.hostFolder = rootFolder;
  desktop.deviceRootFolder = deviceRootFolder;
  std::error_code error;
  // create_directories also makes the root itself, and sets no error when the folder is already
  // there, so an existing desktop reopens.
  std::filesystem::create_directories(rootFolder / "C:", error);
  if (error)
    return platform::Status::Failure(platform::StatusCode::IoError,
                                     "cannot make the desktop at " + rootFolder.string() + ": " + error.message());
  desktop.registry = platform::Registry::Open(rootFolder / std::string(platform::kRegistryFileName));
  // The registry opens even from an unreadable file; only its problem text comes back, and a null
  // warning drops it.
  if (warning) *warning = desktop.registry.LoadProblem();
  platform::Result<platform::StandInTable> standIns =
      platform::LoadStandInTable(rootFolder / std::string(platform::kStandInTableFileName));
  if (!standIns) return standIns.status;
  desktop.standIns = std::move(*standIns);
  return desktop;
}

std::vector<std::string> LibrarySearchPath(const std::string& programFolder) {
  return {programFolder, kSystemFolder, kWindowsFolder};
}

std::string JoinMachinePath(const std::string& folder, const std::string& name) {
  // Either separator counts as the folder's end, so "C:/a/" + "b" gives "C:/a/b"; an empty folder
  // gives "\b".
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

platform::Status ExportMachineRoots(const Desktop& desktop) {
  // The second variable is set only when the first succeeded; 1 overwrites values already in the
  // environment.
  if (::setenv("NOCTARIS_DESKTOP_ROOT", desktop.root.hostFolder.c_str(), 1) != 0 ||
      ::setenv("NOCTARIS_DEVICE_ROOT", desktop.deviceRootFolder.c_str(), 1) != 0)
    return platform::Status::Failure(platform::StatusCode::IoError, "cannot set the machines' root folders");
  return platform::Status::Success();
}

}  // namespace installer
