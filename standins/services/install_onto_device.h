#pragma once
// Carries out an install script onto the connected device: the one way both installation
// channels change a device. Before anything is written it checks that every file the script
// names is at hand and that the device has room for all of them; then it takes the steps in
// script order and records the application as installed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/readable_file.h"
#include "platform/system/status.h"
#include "standins/services/install_script.h"

namespace standins {

// A file of the distribution, as a `file` step writes it: its bytes, or a file opened on the host
// that is copied as it stands when the step is taken (a large program is not held in memory).
struct SourceFile {
  std::string bytes;
  bool executable = false;  // a program: it is made runnable on the device
  std::shared_ptr<platform::ReadableFile> file = nullptr;  // when set, the content instead of `bytes`
};

// Where the files of `file` steps come from: the setup folder, or the members of a cabinet.
using SourceFiles = std::function<platform::Result<SourceFile>(const std::string& name)>;

struct InstallRequest {
  std::string application;  // recorded under HKEY_LOCAL_MACHINE\Software\Apps
  std::string installDir;   // device folder of the script's relative paths
  std::vector<InstallStep> steps;
  SourceFiles sources;
};

enum class InstallFailure {
  None,
  DeviceGone,         // the device root is not there
  Busy,               // another installation holds the device
  MissingSource,      // a file the script names cannot be read
  NoRoom,             // the files need more than the device has free
  FolderNotMade,      // a folder cannot be created (a file is in the way, a bad path)
  FileNotWritten,     // a file or shortcut cannot be written
  RegistryNotWritten  // a key or value cannot be made, or the device registry is unreadable
};

struct InstallReport {
  InstallFailure failure = InstallFailure::None;
  std::string problem;              // for a person, when failed
  int filesWritten = 0;             // files and shortcuts
  std::uint64_t bytesNeeded = 0;    // growth of the device's files
};

InstallReport InstallOntoDevice(const platform::MachineRoot& device, const InstallRequest& request);

// The text of a device shortcut file that starts `target`: its length, "#" and the quoted path.
std::string ShortcutText(std::string_view target);

}  // namespace standins
