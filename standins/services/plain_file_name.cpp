#include "standins/services/plain_file_name.h"

#include "platform/system/device_paths.h"

namespace standins {

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name.find_first_of("\\/") != std::string_view::npos) return false;
  // The machines' own path rules refuse "..", control bytes and the characters not allowed in
  // names (":" among them); a plain name is a one-component path below the root.
  const auto components = platform::SplitMachinePath(platform::MachineKind::Device, "\\" + std::string(name));
  return components.ok() && components->size() == 1;
}

platform::Result<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name) {
  if (!IsPlainFileName(name))
    return platform::Status::Failure(platform::StatusCode::InvalidPath,
                                     "\"" + std::string(name) + "\" is not a plain file name");
  return platform::MapToHost(platform::MachineRoot{folder, platform::MachineKind::Device}, "\\" + std::string(name));
}

}  // namespace standins
