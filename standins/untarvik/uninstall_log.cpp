/*
 * Reads an uninstall log in profile (INI) form into an UninstallLog: the application name and
 * display name, then Counts-many numbered File and Key sections, and for each key its
 * KeyNN_ValueNN sections. Every value read is unescaped first. The whole parse fails only on a
 * missing application name or on a count above kMaxLogEntries. Any other defect is kept as a
 * problem string on its entry, so undoing can report it.
 */
#include "standins/untarvik/uninstall_log.h"

#include <array>
#include <cstdio>

#include "platform/system/ascii_case.h"
#include "platform/system/profile_escaping.h"
#include "platform/system/profile_strings.h"

namespace standins {
namespace {

using platform::ProfileDocument;
using platform::RegistryRoot;

struct LoggedRoot {
  std::string_view name;
  RegistryRoot root;
};
// Only these four abbreviations are accepted, in any case; a long form such as HKEY_LOCAL_MACHINE
// is reported as an unknown root.
constexpr std::array<LoggedRoot, 4> kLoggedRoots = {{{"HKCR", RegistryRoot::ClassesRoot},
                                                     {"HKCU", RegistryRoot::CurrentUser},
                                                     {"HKLM", RegistryRoot::LocalMachine},
                                                     {"HKU", RegistryRoot::Users}}};

// A value of the log as it was before the installer escaped it; nullopt when missing.
std::optional<std::string> Read(const ProfileDocument& log, const std::string& section, std::string_view key) {
  // A present but empty key stays an empty string rather than nullopt, so an empty Name= still
  // counts as present in ReadKey.
  std::optional<std::string> value = log.Value(section, key);
  if (value) *value = platform::UnescapeProfileValue(*value);
  return value;
}

// A missing flag or any text other than "true", such as "FALSE" or "1", reads as false.
bool IsTrue(const std::optional<std::string>& flag) { return flag && platform::EqualsIgnoringCase(*flag, "true"); }

std::string Restored(std::string text, const std::optional<std::string>& quotedFlag) {
  return IsTrue(quotedFlag) ? "\"" + text + "\"" : text;
}

// The root and subkey of a logged key path, or why it has none.
std::string SplitLoggedKeyPath(LoggedKey& key) {
  // With no backslash, the separator is npos and the whole path is taken as the root name.
  const std::size_t separator = key.keyPath.find('\\');
  const std::string_view rootName = std::string_view(key.keyPath).substr(0, separator);
  bool known = false;
  for (const LoggedRoot& root : kLoggedRoots)
    if (platform::EqualsIgnoringCase(root.name, rootName)) {
      key.root = root.root;
      known = true;
    }
  if (!known) return "\"" + key.keyPath + "\" does not start with HKCR, HKCU, HKLM or HKU";
  // A bare root leaves an empty subkey, and an empty name between doubled backslashes is caught by
  // the check below; both are refused.
  key.subkey = separator == std::string::npos ? std::string() : key.keyPath.substr(separator + 1);
  const auto names = platform::SplitKeyPath(key.subkey);
  if (!names || names->empty()) return "\"" + key.keyPath + "\" is not a key below its root";
  return {};
}

// The read stops at the first problem and returns the key with only what it has filled so far.
LoggedKey ReadKey(const ProfileDocument& log, std::uint32_t index) {
  LoggedKey key;
  key.section = LogSectionName("Key", index);
  const std::optional<std::string> path = Read(log, key.section, "Keypath");
  if (!path || path->empty()) {
    key.problem = "the log has no Keypath for it";
    return key;
  }
  key.keyPath = *path;
  key.remove = IsTrue(Read(log, key.section, "Delete"));
  if (std::string problem = SplitLoggedKeyPath(key); !problem.empty()) {
    key.problem = problem;
    return key;
  }
  // A missing Values count means the key has no values.
  const std::uint32_t valueCount = log.Int(key.section, "Values", 0);
  if (valueCount > kMaxLogEntries) {
    key.problem = "the log counts " + std::to_string(valueCount) + " values";
    return key;
  }
  for (std::uint32_t v = 0; v < valueCount; ++v) {
    // For example, Key01 and value 2 give Key01_Value02.
    const std::string section = key.section + "_" + LogSectionName("Value", v);
    const std::optional<std::string> name = Read(log, section, "Name");
    // Only a missing Name marks the section as missing; a missing OldValue becomes empty text.
    if (!name) {
      key.problem = "the log has no section " + section;
      return key;
    }
    key.values.push_back(LoggedValue{*name, Restored(Read(log, section, "OldValue").value_or(""), Read(log, section, "OldQuoted")),
                                     IsTrue(Read(log, section, "Delete"))});
  }
  return key;
}

}  // namespace

// The %02u format pads to two digits, and 16 bytes hold any 32-bit index.
std::string LogSectionName(std::string_view kind, std::uint32_t index) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02u", index);
  return std::string(kind) + digits;
}

platform::Result<UninstallLog> ParseUninstallLog(std::string_view text) {
  const ProfileDocument log = ProfileDocument::Parse(text);
  UninstallLog parsed;
  parsed.application = Read(log, "Application", "Name").value_or("");
  if (parsed.application.empty())
    return platform::Status::Failure(platform::StatusCode::Malformed, "not an uninstall log: no [Application] Name");
  parsed.display = Read(log, "Application", "Display").value_or(parsed.application);
  // Missing counts read as zero, which gives an empty list.
  const std::uint32_t files = log.Int("Counts", "Files", 0), keys = log.Int("Counts", "Keys", 0);
  if (files > kMaxLogEntries || keys > kMaxLogEntries)
    return platform::Status::Failure(platform::StatusCode::Malformed,
                                     "the log counts " + std::to_string(files) + " files and " + std::to_string(keys) +
                                         " keys, more than an installation writes");
  for (std::uint32_t i = 0; i < files; ++i) {
    // A missing File section gives an empty path, which is recorded as that entry's problem.
    LoggedFile file{LogSectionName("File", i), Read(log, LogSectionName("File", i), "Path").value_or(""), {}};
    if (file.path.empty()) file.problem = "the log has no Path for it";
    parsed.files.push_back(std::move(file));
  }
  // Keys are kept in log order; the Undo class walks them from the last back to the first.
  for (std::uint32_t i = 0; i < keys; ++i) parsed.keys.push_back(ReadKey(log, i));
  return parsed;
}

}  // namespace standins
