#pragma once
// The uninstall log "unTarvik.log": a profile file recording every file the filter stage
// copied and every registry key and value it wrote, with the old values, for the uninstaller.
// Values are escaped (platform/system/profile_escaping.h). Nothing is recorded while the log is
// not open.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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
  // Starts recording into the (already emptied) file: counters cleared, the log open.
  void Open(const std::filesystem::path& hostFile);
  bool IsOpen() const { return open_; }

  // Each returns the first failure of the profile writer; what was written before stays.
  platform::Status RecordFile(const std::string& path);
  // A key created from a predefined root: its path is the root's name and `subkey`.
  platform::Status RecordRootKey(platform::RegistryRoot root, const std::string& subkey, bool deleteOnUninstall);
  // A key created below an open key: its path continues the last key created from a root.
  platform::Status RecordSubkey(const std::string& subkey, bool deleteOnUninstall);
  // A value of the most recently recorded key.
  platform::Status RecordValue(const std::string& name, const std::string& oldValue, const std::string& newValue,
                               bool deleteOnUninstall);
  platform::Status RecordApplication(const std::string& name, const std::string& display);

  std::int32_t FileCount() const { return files_; }
  std::int32_t KeyCount() const { return keys_; }

 private:
  platform::Status Write(const std::string& section, const std::string& key, const std::string& value);
  platform::Status RecordKeyPath(const std::string& path, bool deleteOnUninstall);
  std::string Read(const std::string& section, const std::string& key) const;

  std::filesystem::path file_;
  bool open_ = false;
  std::int32_t files_ = 0;
  std::int32_t keys_ = 0;
  std::int32_t lastRootKey_ = -1;
};

}  // namespace installer
