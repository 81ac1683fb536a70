#pragma once
// Paths of the emulated desktop as the device services see them: the drives below the desktop
// root ("C:\Program Files\x"), and drive Z:, the host's own file system, so that a setup folder
// anywhere on the host has a desktop path ("Z:\home\ann\setup\Tarvik.tdf").

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace standins {

inline constexpr char kHostDrive = 'Z';

// The host path of a desktop path; names match case-insensitively, and a path that could leave
// its drive ("..", a host path such as "/etc") is refused, as for every machine path.
platform::Result<std::filesystem::path> MapDesktopPath(const std::filesystem::path& desktopRoot, std::string_view path);

// The desktop path (on drive Z:) of an absolute host path.
std::string HostToDesktopPath(const std::filesystem::path& hostPath);

}  // namespace standins
