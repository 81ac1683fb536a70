#include "platform/system/stand_ins.h"

#include <algorithm>

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

std::string_view FileNameOf(std::string_view machinePath) {
  const std::size_t slash = machinePath.find_last_of("\\/:");
  return slash == std::string_view::npos ? machinePath : machinePath.substr(slash + 1);
}

const StandIn* FindInTable(const StandInTable& table, std::string_view name) {
  const auto byWholeName = std::find_if(table.begin(), table.end(),
                                        [&](const StandIn& s) { return EqualsIgnoringCase(s.machineName, name); });
  if (byWholeName != table.end()) return &*byWholeName;
  const auto byFileName = std::find_if(table.begin(), table.end(), [&](const StandIn& s) {
    return EqualsIgnoringCase(FileNameOf(s.machineName), FileNameOf(name));
  });
  return byFileName == table.end() ? nullptr : &*byFileName;
}

}  // namespace

Result<std::filesystem::path> FindStandIn(const StandInTable& table, const MachineRoot& root, std::string_view machineName,
                                          std::string_view defaultExtension) {
  std::string name(machineName);
  if (FileNameOf(name).find('.') == std::string_view::npos) name += defaultExtension;
  if (const StandIn* standIn = FindInTable(table, name)) return standIn->hostFile;
  // The device looks for a bare program name in its \Windows folder.
  const bool bare = FileNameOf(name).size() == name.size();
  Result<std::filesystem::path> own = MapToHost(root, bare && root.kind == MachineKind::Device ? "\\Windows\\" + name : name);
  std::error_code error;
  if (own && std::filesystem::is_regular_file(*own, error)) return *own;
  return Status::Failure(StatusCode::NotFound, "\"" + name + "\" is neither a stand-in nor a file of the machine");
}

}  // namespace platform
