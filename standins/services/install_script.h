#pragma once
// Install scripts: what the device services do to put an application onto the device. The
// load script of a distribution (for the device loader) and the manifest inside a cabinet (for
// the Application Manager) are both written in it; standins/README.md describes the format.
//
//   # comment
//   folder PATH                      a folder, with the folders above it
//   file NAME [PATH]                 the distribution's file NAME, written to PATH
//   shortcut PATH TARGET             a shortcut file at PATH that starts TARGET
//   registry KEY [NAME TYPE DATA]    a registry key; with a value of TYPE string, dword or binary
//
// A manifest begins with "application NAME" and "installdir PATH". Words are separated by blanks;
// a word in double quotes may hold blanks, and "" inside it stands for one double quote. A PATH
// not starting with "\" lies in the installation folder. Parsing only reads text: nothing is
// touched until the script is carried out (install_onto_device.h).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace standins {

struct FolderStep {
  std::string path;
};
struct FileStep {
  std::string source;  // a plain file name of the distribution
  std::string path;    // where it goes on the device
};
struct ShortcutStep {
  std::string path;
  std::string target;
};
struct RegistryStep {
  platform::RegistryRoot root = platform::RegistryRoot::LocalMachine;
  std::string keyPath;
  std::optional<platform::RegistryValue> value;
};

struct InstallStep {
  int line = 0;
  std::variant<FolderStep, FileStep, ShortcutStep, RegistryStep> action;
};

struct InstallScript {
  std::optional<std::string> application;  // manifests only
  std::optional<std::string> installDir;   // manifests only
  std::vector<InstallStep> steps;
};

// The script, or Malformed with "line N: what is wrong". Every path, name and key is checked here.
platform::Result<InstallScript> ParseInstallScript(std::string_view text);

// A load script: the device loader's command line names the application and its folder, so the
// script may not.
platform::Result<InstallScript> ParseLoadScript(std::string_view text);

// A cabinet's manifest: it must name both.
platform::Result<InstallScript> ParseCabinetManifest(std::string_view text);

// The device path of a script PATH: a relative one is placed in the installation folder.
std::string DevicePathIn(std::string_view installDir, std::string_view path);

}  // namespace standins
