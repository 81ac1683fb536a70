#pragma once
// The uninstall log "unTarvik.log": a profile file recording every file the filter stage
// copied and every registry key and value it wrote, with the old values, for the uninstaller.
// Values are escaped (platform/system/profile_escaping.h). Nothing is recorded while the log is
// not open.
//
// The log is kept in memory and written whole, atomically, by Save: once per step of the stage,
// so that a step costs one write and the file on disk is always a whole log, the previous one
// or the new one.
//
// An installation over an earlier one of the same application takes the earlier log over: what
// that installation created stays recorded as created, and a value keeps the text it had before
// the first installation, so that uninstalling takes back all of it and nothing older.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/atomic_file.h"
#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace installer {

inline constexpr const char* kUninstallLogName = "unTarvik.log";

// The rule of the quote markers (OldQuoted, NewQuoted): the profile rules strip a pair of
// enclosing double quotes, so a text of at least two bytes that begins and ends with one is marked.
bool IsQuotedText(std::string_view text);

// "HKCR", "HKCU", "HKLM" or "HKU".
std::string_view ShortRootName(platform::RegistryRoot root);

class UninstallLog {
 public:
  // Starts recording into `hostFile`: counters cleared, the log open. When the file holds the log
  // of an earlier installation of `application`, its entries are taken over; any other content is
  // replaced by the first Save.
  void Open(const std::filesystem::path& hostFile, std::string_view application = {});
  bool IsOpen() const { return open_; }

  // Each records in memory only; Save writes them.
  void RecordFile(const std::string& path);
  // A key created from a predefined root: its path is the root's name and `subkey`.
  void RecordRootKey(platform::RegistryRoot root, const std::string& subkey, bool deleteOnUninstall);
  // A key created below an open key: its path continues the last key created from a root.
  void RecordSubkey(const std::string& subkey, bool deleteOnUninstall);
  // A value of the most recently recorded key.
  void RecordValue(const std::string& name, const std::string& oldValue, const std::string& newValue,
                   bool deleteOnUninstall);
  void RecordApplication(const std::string& name, const std::string& display);

  // Writes the whole log, atomically; success at once while the log is not open.
  platform::Status Save() const;
  // Adds the log to `batch`, to be replaced with the other files of the same step.
  platform::Status SaveInto(platform::AtomicFileBatch& batch) const;

  std::int32_t FileCount() const { return static_cast<std::int32_t>(files_.size()); }
  std::int32_t KeyCount() const { return static_cast<std::int32_t>(keys_.size()); }

 private:
  struct Value {
    std::string name, oldValue, newValue;
    bool remove = false;
  };
  struct Key {
    std::string path;
    bool remove = false;
    std::vector<Value> values;
  };

  void TakeOver(std::string_view text, std::string_view application);
  void RecordKeyPath(const std::string& path, bool deleteOnUninstall);
  std::string Text() const;

  std::filesystem::path file_;
  bool open_ = false;
  std::string application_, display_;
  std::vector<std::string> files_;
  std::vector<Key> keys_;
  std::size_t currentKey_ = 0;  // the key most recently recorded, which takes the values recorded next
  std::string lastRootKeyPath_;
};

}  // namespace installer
