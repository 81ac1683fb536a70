#include "installer/uninstall_log.h"

#include "installer/setup_description.h"
#include "platform/system/profile_escaping.h"
#include "platform/system/profile_strings.h"

namespace installer {
namespace {

// Escaped values can be three times as long as the 1000-byte texts they come from.
constexpr std::size_t kLogReadBufferBytes = 4 * kProfileBufferBytes;

const char* FlagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace

bool IsQuotedText(std::string_view text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string_view ShortRootName(platform::RegistryRoot root) {
  switch (root) {
    case platform::RegistryRoot::ClassesRoot: return "HKCR";
    case platform::RegistryRoot::CurrentUser: return "HKCU";
    case platform::RegistryRoot::LocalMachine: return "HKLM";
    case platform::RegistryRoot::Users: return "HKU";
  }
  return "HKLM";
}

void UninstallLog::Open(const std::filesystem::path& hostFile) {
  file_ = hostFile;
  files_ = 0;
  keys_ = 0;
  lastRootKey_ = -1;
  open_ = true;
}

platform::Status UninstallLog::Write(const std::string& section, const std::string& key, const std::string& value) {
  return platform::WriteProfileString(file_, section, key, platform::EscapeProfileValue(value));
}

std::string UninstallLog::Read(const std::string& section, const std::string& key) const {
  return platform::UnescapeProfileValue(platform::ReadProfileString(file_, section, key, "", kLogReadBufferBytes));
}

platform::Status UninstallLog::RecordFile(const std::string& path) {
  if (!open_) return platform::Status::Success();
  if (platform::Status written = Write(IndexedSection("File", files_), "Path", path); !written) return written;
  ++files_;
  return Write("Counts", "Files", std::to_string(files_));
}

platform::Status UninstallLog::RecordKeyPath(const std::string& path, bool deleteOnUninstall) {
  const std::string section = IndexedSection("Key", keys_);
  if (platform::Status written = Write(section, "Keypath", path); !written) return written;
  if (platform::Status written = Write(section, "Delete", FlagText(deleteOnUninstall)); !written) return written;
  ++keys_;
  return Write("Counts", "Keys", std::to_string(keys_));
}

platform::Status UninstallLog::RecordRootKey(platform::RegistryRoot root, const std::string& subkey,
                                             bool deleteOnUninstall) {
  if (!open_) return platform::Status::Success();
  lastRootKey_ = keys_;
  return RecordKeyPath(std::string(ShortRootName(root)) + "\\" + subkey, deleteOnUninstall);
}

platform::Status UninstallLog::RecordSubkey(const std::string& subkey, bool deleteOnUninstall) {
  if (!open_ || lastRootKey_ < 0) return platform::Status::Success();
  const std::string prefix = Read(IndexedSection("Key", lastRootKey_), "Keypath");
  return RecordKeyPath(prefix + "\\" + subkey, deleteOnUninstall);
}

platform::Status UninstallLog::RecordValue(const std::string& name, const std::string& oldValue,
                                           const std::string& newValue, bool deleteOnUninstall) {
  if (!open_ || keys_ == 0) return platform::Status::Success();
  const std::int32_t key = keys_ - 1;
  const std::string keySection = IndexedSection("Key", key);
  const std::int32_t values = static_cast<std::int32_t>(
      platform::ReadProfileInt(file_, keySection, "Values", 0));
  if (platform::Status written = Write(keySection, "Values", std::to_string(values + 1)); !written) return written;
  const std::string section = keySection + "_" + IndexedSection("Value", values);
  for (const auto& [entry, value] : {std::pair<const char*, std::string>{"Name", name},
                                     {"OldValue", oldValue},
                                     {"NewValue", newValue},
                                     {"Delete", FlagText(deleteOnUninstall)}}) {
    if (platform::Status written = Write(section, entry, value); !written) return written;
  }
  if (IsQuotedText(oldValue))
    if (platform::Status written = Write(section, "OldQuoted", "true"); !written) return written;
  if (IsQuotedText(newValue))
    if (platform::Status written = Write(section, "NewQuoted", "true"); !written) return written;
  return platform::Status::Success();
}

platform::Status UninstallLog::RecordApplication(const std::string& name, const std::string& display) {
  if (!open_) return platform::Status::Success();
  if (platform::Status written = Write("Application", "Name", name); !written) return written;
  return Write("Application", "Display", display);
}

}  // namespace installer
