#pragma once
// The two emulated machines keep their files in host folders. A machine path such as
// "\Windows\starcatalog.dat" (handheld) or "C:\Program Files\x" (desktop, one folder per drive,
// "C:" ...) maps below that folder. Names compare case-insensitively, as on both machines: an
// existing host entry whose name matches in any case is used; missing components keep the
// spelling given. Paths that could lead out of the folder are refused before anything is touched.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/status.h"

namespace platform {

enum class MachineKind { Device, Desktop };

struct MachineRoot {
  std::filesystem::path hostFolder;  // the machine's files live below this host folder
  MachineKind kind = MachineKind::Device;
};

// Longest machine path accepted, in bytes, as on both machines.
constexpr std::size_t kMaxMachinePathLength = 260;

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup ProcessEnvironment();

// The host folder of a machine, first found of: the command-line value (--device-root or
// --desktop-root), the environment variable NOCTARIS_DEVICE_ROOT or NOCTARIS_DESKTOP_ROOT,
// $XDG_DATA_HOME/noctaris/{device,desktop}, ~/.local/share/noctaris/{device,desktop}.
// Relative folders are made absolute against the current folder.
Result<std::filesystem::path> ResolveMachineRootFolder(MachineKind kind,
                                                       const std::optional<std::string>& commandLineValue,
                                                       const EnvironmentLookup& environment);

// The components of a machine path, checked: device paths start with "\", desktop paths with a
// drive ("C:\", the drive component comes back as "C:"). Both separators "\" and "/" are
// accepted after that start; "." components are dropped; "..", NUL and control bytes, the
// characters < > : " | ? * in names, and a host path ("/etc") are refused.
Result<std::vector<std::string>> SplitMachinePath(MachineKind kind, std::string_view path);

// The host path for a machine path, matching existing components case-insensitively. On the
// desktop, drive Z: is the host's own file system ("Z:\home\user" is /home/user), so that
// folders anywhere on the host have a desktop path; every other drive is a folder of the root.
Result<std::filesystem::path> MapToHost(const MachineRoot& root, std::string_view path);

// The drive that shows the host's file system on the desktop.
constexpr char kHostDriveLetter = 'Z';

// The desktop path of an absolute host path: "C:\..." when it lies in a drive folder of the
// root, else "Z:\..." (see MapToHost). Refused when a component cannot be named on the desktop
// or the path is too long.
Result<std::string> DesktopPathOfHostPath(const MachineRoot& desktop, const std::filesystem::path& hostPath);

}  // namespace platform
