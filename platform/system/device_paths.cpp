/*
 * Turns the path text of the two emulated machines into host paths and back. SplitMachinePath
 * checks a path's start and every component before anything on the host is looked at. MapToHost
 * then walks the checked components below the root folder, taking an existing entry that matches
 * in any case and keeping the given spelling once a component is missing. DesktopPathOfHostPath
 * builds the reverse path and runs it through SplitMachinePath again; ResolveMachineRootFolder
 * picks the root folder from the command line or the environment.
 */
#include "platform/system/device_paths.h"

#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

constexpr std::string_view kCharactersNotInNames = "<>:\"|?*";
constexpr char kFirstPrintableCharacter = ' ';

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

Status Refuse(std::string_view path, const std::string& why) {
  std::string shown;
  // Bytes below a blank are shown as '?', so the message itself holds no control characters.
  for (char c : path) shown += (static_cast<unsigned char>(c) < kFirstPrintableCharacter) ? '?' : c;
  return Status::Failure(StatusCode::InvalidPath, "invalid path \"" + shown + "\": " + why);
}

std::optional<std::string> CheckComponent(std::string_view component) {
  // Only a whole ".." component is refused, so a name such as "..x" passes. Because ':' is among
  // the refused characters, SplitMachinePath adds the drive component itself without this check.
  if (component == "..") return "\"..\" would leave the machine's root folder";
  for (char c : component) {
    if (c == '\0') return "contains a NUL byte";
    if (static_cast<unsigned char>(c) < kFirstPrintableCharacter) return "contains a control character";
    if (kCharactersNotInNames.find(c) != std::string_view::npos)
      return std::string("the character '") + c + "' is not allowed in names";
  }
  return std::nullopt;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `path` names an entry (a symlink counts as one, whether or not it leads anywhere).
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts. An error, such as a missing
  // entry, reads as absent.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The host entry in `folder` named `name` in any case; an exact match wins, then the first in
// listing order, so the choice is the same on every run.

std::optional<std::string> FindEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  if (Exists(folder / name)) return name;
  std::optional<std::string> best;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    // An exact match was already returned above. Among other matches, a later one replaces the
    // kept one only when LessIgnoringCase puts it first, so ties keep the earlier one listed. A
    // listing error ends the search with what was found so far.
    if (EqualsIgnoringCase(candidate, name) && (!best || LessIgnoringCase(candidate, *best))) best = candidate;
  }
  return best;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

Result<std::filesystem::path> ResolveMachineRootFolder(MachineKind kind,
                                                       const std::optional<std::string>& commandLineValue,
                                                       const EnvironmentLookup& environment) {
  const bool device = kind == MachineKind::Device;
  const std::string folderName = device ? "device" : "desktop";
  const auto nonEmpty = [&](const std::string& name) -> std::optional<std::string> {
    std::optional<std::string> value = environment(name);
    // An empty variable counts as unset, as does an empty command-line value below.
    if (value && value->empty()) return std::nullopt;
    return value;
  };
  std::filesystem::path chosen;
  if (commandLineValue && !commandLineValue->empty()) {
    chosen = *commandLineValue;
  } else if (auto overridden = nonEmpty(device ? "NOCTARIS_DEVICE_ROOT" : "NOCTARIS_DESKTOP_ROOT")) {
    chosen = *overridden;
  } else if (auto dataHome = nonEmpty("XDG_DATA_HOME"); dataHome && std::filesystem::path(*dataHome).is_absolute()) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules ask.
    chosen = std::filesystem::path(*dataHome) / "noctaris" / folderName;
  } else if (auto home = nonEmpty("HOME")) {
    // For example, HOME=/home/u gives /home/u/.local/share/noctaris/device.
    chosen = std::filesystem::path(*home) / ".local" / "share" / "noctaris" / folderName;
  } else {
    return Status::Failure(StatusCode::NotFound, "no " + folderName +
                                                     " root folder: give --" + folderName + "-root, or set " +
                                                     (device ? "NOCTARIS_DEVICE_ROOT" : "NOCTARIS_DESKTOP_ROOT") +
                                                     " or HOME");
  }
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
  if (error) return Status::Failure(StatusCode::InvalidPath, "cannot use root folder " + chosen.string() + ": " + error.message());
  // lexically_normal folds "." and ".." by text alone, without looking at the host.
  return absolute.lexically_normal();
}

Result<std::vector<std::string>> SplitMachinePath(MachineKind kind, std::string_view path) {
  if (path.empty()) return Refuse(path, "empty");
  // Only the first 40 characters are quoted, which keeps the message short.
  if (path.size() > kMaxMachinePathLength)
    return Refuse(path.substr(0, 40), "longer than " + std::to_string(kMaxMachinePathLength) + " characters");
  if (path.find('\0') != std::string_view::npos) return Refuse(path, "contains a NUL byte");
  // This is checked for both kinds before the drive rules, so "/etc" gets its own message rather
  // than a missing-drive one.
  if (path.front() == '/') return Refuse(path, "a host path, not a path of the emulated machine");

  std::vector<std::string> components;
  std::string_view rest = path;
  const bool hasDrive = path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
  if (kind == MachineKind::Device) {
    if (hasDrive) return Refuse(path, "drive letters do not exist on the device");
    if (!IsSeparator(path.front())) return Refuse(path, "device paths start with \"\\\"");
    if (path.size() >= 2 && IsSeparator(path[1])) return Refuse(path, "network paths are not supported");
  } else {
    if (!hasDrive) return Refuse(path, "desktop paths start with a drive, such as \"C:\\\"");
    if (path.size() > 2 && !IsSeparator(path[2])) return Refuse(path, "drive-relative paths are not supported");
    // Clearing bit 0x20 upper-cases an ASCII letter, so "c:\x" and "C:\x" both give the component
    // "C:".
    components.push_back(std::string(1, static_cast<char>(path[0] & ~0x20)) + ":");
    rest.remove_prefix(2);
  }
  while (!rest.empty()) {
    // npos is the largest size_t, so min picks whichever separator comes first, or gives npos when
    // neither is left.
    const std::size_t end = std::min(rest.find('\\'), rest.find('/'));
    const std::string_view component = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Empty components are dropped along with ".", covering the leading separator and any doubled
    // or trailing ones: "\Windows/./a\" gives Windows, a.
    if (component.empty() || component == ".") continue;
    if (auto problem = CheckComponent(component)) return Refuse(path, *problem);
    components.emplace_back(component);
  }
  return components;
}

Result<std::filesystem::path> MapToHost(const MachineRoot& root, std::string_view path) {
  Result<std::vector<std::string>> components = SplitMachinePath(root.kind, path);
  if (!components) return components.status;
  std::filesystem::path host = root.hostFolder;
  auto component = components->begin();
  // Only drive Z maps to the host's own root. Any other drive, "C:" included, stays a component
  // matched as a folder name below the root.
  if (root.kind == MachineKind::Desktop && component->front() == kHostDriveLetter) {
    host = "/";
    ++component;
  }
  // Most paths name entries that exist as spelt, or a new entry in such a folder: one look at the
  // whole path, or at its folder, settles those without a look at every component.
  std::filesystem::path exact = host;
  for (auto c = component; c != components->end(); ++c) exact /= *c;
  if (Exists(exact)) return exact;
  // With at least two components left and their folder existing as spelt, only the last one needs
  // a case-insensitive look. With one component left, the walk below does the same.
  if (std::next(component) != components->end() && Exists(exact.parent_path())) {
    const std::string& last = components->back();
    return exact.parent_path() / FindEntryIgnoringCase(exact.parent_path(), last).value_or(last);
  }
  bool stillExisting = true;
  for (; component != components->end(); ++component) {
    std::optional<std::string> existing;
    if (stillExisting) existing = FindEntryIgnoringCase(host, *component);
    // Once a component has no host entry, nothing below it can exist, so later components keep the
    // given spelling without a folder listing.
    stillExisting = existing.has_value();
    host /= existing ? *existing : *component;
  }
  return host;
}

Result<std::string> DesktopPathOfHostPath(const MachineRoot& desktop, const std::filesystem::path& hostPath) {
  const std::filesystem::path path = hostPath.lexically_normal();
  if (!path.is_absolute()) return Refuse(path.string(), "not an absolute host path");
  std::string drive(1, kHostDriveLetter);
  std::filesystem::path rest = path.relative_path();
  const std::filesystem::path inRoot = path.lexically_relative(desktop.hostFolder);
  const std::string first = inRoot.empty() ? std::string() : inRoot.begin()->string();
  if (first.size() == 2 && first[1] == ':' && IsDriveLetter(first[0]) && (first[0] & ~0x20) != kHostDriveLetter) {
    drive = std::string(1, static_cast<char>(first[0] & ~0x20));
    rest = inRoot.lexically_relative(first);
  }
  std::string machinePath = drive + ":";
  for (const std::filesystem::path& component : rest) {
    const std::string name = component.string();
    if (name.empty() || name == ".") continue;
    machinePath += "\\" + name;
  }
  // The host root or a bare drive folder becomes "Z:\" or "C:\".
  if (machinePath.size() == 2) machinePath += "\\";
  // The result must read back as the same host path.
  Result<std::vector<std::string>> checked = SplitMachinePath(MachineKind::Desktop, machinePath);
  // The check refuses names with characters the desktop cannot hold, control bytes, and paths
  // longer than kMaxMachinePathLength.
  if (!checked) return checked.status;
  return machinePath;
}

}  // namespace platform
