/*
 * Splits targets into file and anchor, tells help targets from ones with a scheme, and maps help
 * file names to device paths before reading them under the parser's size limit.
 */
#include "standins/peghelp/help_location.h"

#include "platform/system/file_system.h"
#include "standins/peghelp/help_parser.h"

namespace help {

namespace {
constexpr std::string_view kHelpFolder = "\\Windows\\";
}

HelpLocation ResolveHelpTarget(std::string_view target, std::string_view currentFile) {
  const std::size_t hash = target.find('#');
  HelpLocation location;
  // With no '#', find gives npos and substr keeps the whole target as the file; "#x" leaves the
  // file empty, so currentFile is used.
  location.file = std::string(target.substr(0, hash));
  if (hash != std::string_view::npos) location.anchor = std::string(target.substr(hash + 1));
  if (location.file.empty()) location.file = std::string(currentFile);
  return location;
}

bool IsOutsideHelp(std::string_view target) {
  const std::string_view file = target.substr(0, target.find('#'));
  // Only the part before '#' is searched, so a colon inside an anchor does not count as a scheme.
  return file.find(':') != std::string_view::npos;
}

std::string HelpFileDevicePath(std::string_view file) {
  if (!file.empty() && file.front() == '\\') return std::string(file);
  return std::string(kHelpFolder) + std::string(file);
}

platform::Result<std::string> ReadHelpFile(const platform::MachineRoot& device, std::string_view file) {
  return platform::ReadWholeFile(device, HelpFileDevicePath(file), kMaxHelpTextBytes);
}

}  // namespace help
