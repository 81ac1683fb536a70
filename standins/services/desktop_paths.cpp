/*
 * Maps desktop paths to host paths and back. A path on drive Z: is mapped from the host's "/" with
 * the device's rules, so it is matched by name below the host root; any other drive maps through
 * the desktop root. HostToDesktopPath gives the reverse, always on drive Z:.
 */
#include "standins/services/desktop_paths.h"

#include "platform/system/device_paths.h"

namespace standins {

platform::Result<std::filesystem::path> MapDesktopPath(const std::filesystem::path& desktopRoot, std::string_view path) {
  const auto components = platform::SplitMachinePath(platform::MachineKind::Desktop, path);
  if (!components) return components.status;
  if (components->front() != std::string{kHostDrive, ':'})
    return platform::MapToHost(platform::MachineRoot{desktopRoot, platform::MachineKind::Desktop}, path);
  // Below drive Z: the host's folders are matched as the device's are: from a root, by name.
  std::string belowDrive;
  // Example: "Z:\home\ann" splits into "Z:", "home", "ann" and becomes "\home\ann"; a bare drive
  // leaves an empty string, mapped as "\".
  for (auto it = components->begin() + 1; it != components->end(); ++it) belowDrive += "\\" + *it;
  return platform::MapToHost(platform::MachineRoot{"/", platform::MachineKind::Device},
                             belowDrive.empty() ? "\\" : belowDrive);
}

std::string HostToDesktopPath(const std::filesystem::path& hostPath) {
  std::string path{kHostDrive, ':'};
  for (const auto& component : hostPath.lexically_normal().relative_path()) {
    if (component.empty()) continue;
    path += "\\" + component.string();
  }
  // A host path with no components, such as "/", gives just "Z:", which becomes the drive root
  // "Z:\".
  if (path.size() == 2) path += "\\";
  return path;
}

}  // namespace standins
