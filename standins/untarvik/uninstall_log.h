#pragma once
// The uninstall log "unTarvik.log" the installer writes beside the uninstaller: an initialization
// file with [Application] Name and Display, [Counts] Files and Keys, and one section per file
// ("File00" ...: Path), per key ("Key00" ...: Keypath, Delete, Values) and per value of a key
// ("Key00_Value00" ...: Name, OldValue, NewValue, Delete, OldQuoted, NewQuoted). It is read with
// the desktop's profile rules, which strip a value's enclosing quotes. The installer writes every
// byte those rules would lose as "%XX" (platform/system/profile_escaping.h), which reading turns back, and a
// value whose quoted marker is "true" gets its double quotes back.
//
// Parsing takes the text only. A log that cannot be an uninstall log at all fails; an entry that
// is incomplete or names something impossible is kept with its problem, so that the other entries
// can still be undone and this one reported.

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace standins {

// More entries than any installation writes; a count above it is a corrupt log.
inline constexpr std::uint32_t kMaxLogEntries = 100000;

struct LoggedFile {
  std::string section;  // "File00"
  std::string path;     // desktop path
  std::string problem;  // empty when the entry can be undone
};

struct LoggedValue {
  std::string name;  // "" for the key's default value
  std::string oldValue;
  bool remove = false;  // the installation created it: undo deletes it
};

struct LoggedKey {
  std::string section;  // "Key03"
  std::string keyPath;  // as logged: "HKCR\CLSID\{...}"
  platform::RegistryRoot root = platform::RegistryRoot::LocalMachine;
  std::string subkey;
  bool remove = false;  // the installation created it: undo deletes it with all below it
  std::vector<LoggedValue> values;
  std::string problem;
};

struct UninstallLog {
  std::string application;  // [Application] Name: the Uninstall entry's key name
  std::string display;      // [Application] Display
  std::vector<LoggedFile> files;
  std::vector<LoggedKey> keys;
};

platform::Result<UninstallLog> ParseUninstallLog(std::string_view text);

// "Key%02d", "File%02d", "Key%02d_Value%02d": two digits at least, more when needed.
std::string LogSectionName(std::string_view kind, std::uint32_t index);

}  // namespace standins
