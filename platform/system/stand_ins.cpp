#include "platform/system/stand_ins.h"

#include <algorithm>

#include "platform/system/atomic_file.h"

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

// Backslash, slash and colon all separate, so "C:clock.exe" and "\Windows\clock.exe" both give
// "clock.exe"; a path ending in a separator gives an empty view.
std::string_view FileNameOf(std::string_view machinePath) {
  const std::size_t slash = machinePath.find_last_of("\\/:");
  return slash == std::string_view::npos ? machinePath : machinePath.substr(slash + 1);
}

// Two passes: a whole-name match anywhere in the table beats an earlier entry that only shares the
// file name. Within a pass the first entry in table order wins, so a later duplicate is never
// found.
const StandIn* FindInTable(const StandInTable& table, std::string_view name) {
  const auto byWholeName = std::find_if(table.begin(), table.end(),
                                        [&](const StandIn& s) { return EqualsIgnoringCase(s.machineName, name); });
  if (byWholeName != table.end()) return &*byWholeName;
  const auto byFileName = std::find_if(table.begin(), table.end(), [&](const StandIn& s) {
    return EqualsIgnoringCase(FileNameOf(s.machineName), FileNameOf(name));
  });
  return byFileName == table.end() ? nullptr : &*byFileName;
}

constexpr char kTableSeparator = '|';
constexpr std::uintmax_t kMaxStandInTableBytes = 1024 * 1024;
constexpr std::string_view kLibraryExtension = ".dll";

}  // namespace

Result<StandInTable> LoadStandInTable(const std::filesystem::path& file) {
  Result<std::string> text = ReadHostFile(file, kMaxStandInTableBytes);
  if (!text) {
    // Only NotFound becomes an empty table; any other read failure, a too-large file included, is
    // passed on.
    if (text.status.code == StatusCode::NotFound) return StandInTable{};
    return text.status;
  }
  StandInTable table;
  std::string_view rest = *text;
  // Blank and comment lines are counted too, so the number in a Malformed message is the line's
  // place in the file.
  for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline is still parsed; text ending in "\n" yields no extra empty
    // line, because rest is then empty and the loop ends.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Strips a Windows line ending, so "x|y\r\n" gives the host file "y" and not "y\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // Only the first bar splits, so "a.dll|x|y" maps "a.dll" to "x|y". A line with no bar, an
    // empty name ("|x") or an empty host file ("x|") is refused.
    const std::size_t bar = line.find(kTableSeparator);
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == line.size())
      return Status::Failure(StatusCode::Malformed, file.string() + " line " + std::to_string(lineNumber) +
                                                        ": expected \"machine name|host file\"");
    table.push_back({std::string(line.substr(0, bar)), std::filesystem::path(line.substr(bar + 1))});
  }
  return table;
}

Status SaveStandInTable(const std::filesystem::path& file, const StandInTable& table) {
  std::string text = "# machine name|host file standing in for it\n";
  for (const StandIn& standIn : table) {
    const std::string host = standIn.hostFile.string();
    // Refuses any entry that would not load back as the same pair: a "|" in the name would end it
    // early, a line break on either side would split the line, and empty sides are refused on
    // loading. All entries are checked before anything is written, so a refusal leaves the file as
    // it was.
    if (standIn.machineName.empty() || standIn.machineName.find_first_of("|\r\n") != std::string::npos ||
        host.empty() || host.find_first_of("\r\n") != std::string::npos)
      return Status::Failure(StatusCode::InvalidPath, "cannot record the stand-in for \"" + standIn.machineName + "\"");
    text += standIn.machineName + kTableSeparator + host + "\n";
  }
  return WriteFileAtomically(file, text);
}

// "\Windows\ppcload.dll" gives that name, then "\Windows\libppcload.so". The folder is kept and
// the stem keeps its case. A bare ".dll", or any other extension, gets no second name.
std::vector<std::string> HostLibraryFileNames(std::string_view machineName) {
  std::vector<std::string> names{std::string(machineName)};
  const std::string_view fileName = FileNameOf(machineName);
  if (fileName.size() > kLibraryExtension.size() &&
      EqualsIgnoringCase(fileName.substr(fileName.size() - kLibraryExtension.size()), kLibraryExtension)) {
    const std::string_view folder = machineName.substr(0, machineName.size() - fileName.size());
    const std::string_view stem = fileName.substr(0, fileName.size() - kLibraryExtension.size());
    names.push_back(std::string(folder) + "lib" + std::string(stem) + ".so");
  }
  return names;
}

Result<std::filesystem::path> FindStandIn(const StandInTable& table, const MachineRoot& root, std::string_view machineName,
                                          std::string_view defaultExtension) {
  std::string name(machineName);
  // The dot is looked for only in the file name, so "\My.Folder\clock" with ".exe" still becomes
  // "\My.Folder\clock.exe".
  if (FileNameOf(name).find('.') == std::string_view::npos) name += defaultExtension;
  if (const StandIn* standIn = FindInTable(table, name)) return standIn->hostFile;
  // The device looks for a bare program name in its \Windows folder.
  const bool bare = FileNameOf(name).size() == name.size();
  // Only a name with no separator at all is looked for under \Windows\, and only on a device; any
  // other name is mapped as written.
  Result<std::filesystem::path> own = MapToHost(root, bare && root.kind == MachineKind::Device ? "\\Windows\\" + name : name);
  std::error_code error;
  // Only an existing regular file counts. A folder, a failed mapping and a filesystem error all
  // end in NotFound, and passing error keeps is_regular_file from throwing.
  if (own && std::filesystem::is_regular_file(*own, error)) return *own;
  return Status::Failure(StatusCode::NotFound, "\"" + name + "\" is neither a stand-in nor a file of the machine");
}

}  // namespace platform
