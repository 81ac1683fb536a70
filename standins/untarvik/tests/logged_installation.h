#pragma once
// An installation on a desktop root that logs what it changes, as the installer's filter stage
// does: keys created or opened, string values set with their old text, files copied into the
// destination folder, each recorded in unTarvik.log with the installer's escaping.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/profile_escaping.h"
#include "platform/system/registry.h"
#include "platform/system/tests/temp_folder.h"
#include "standins/untarvik/uninstall_log.h"

namespace standins::testing {

class LoggedInstallation {
 public:
  explicit LoggedInstallation(const std::filesystem::path& desktopRoot)
      : registryFile_(desktopRoot / platform::kRegistryFileName),
        destination_(desktopRoot / "C:/Program Files/Windows CE Services/NoctarisPro"),
        log_(destination_ / "unTarvik.log") {
    std::filesystem::create_directories(destination_);
    Write("Application", "Name", "NoctarisPro");
    Write("Application", "Display", "NoctarisPro File Filters");
  }

  // Creates or opens a key; it is logged for deletion when new or `forced`. Keys made on the way
  // to it are logged before it, outermost first, for deletion.
  void Key(platform::RegistryRoot root, const std::string& rootName, const std::string& path, bool forced = false) {
    const auto names = platform::SplitKeyPath(path);
    ASSERT_TRUE(names && !names->empty()) << path;
    std::string above;
    for (std::size_t level = 0; level + 1 < names->size(); ++level) {
      above += (above.empty() ? "" : "\\") + (*names)[level];
      bool made = false;
      ASSERT_TRUE(Registry().CreateKey(root, above, &made));
      if (made) LogKey(rootName + "\\" + above, true);
    }
    bool created = false;
    ASSERT_TRUE(Registry().CreateKey(root, path, &created));
    root_ = root;
    path_ = path;
    LogKey(rootName + "\\" + path, created || forced);
  }

  // Sets a string value of the last key ("" is its default value).
  void Value(const std::string& name, const std::string& text) {
    const auto old = Registry().QueryValue(root_, path_, name);
    const std::string oldText = old ? std::get<std::string>(*old) : "";
    ASSERT_TRUE(Registry().SetValue(root_, path_, name, text));
    const std::string key = LogSectionName("Key", keys_ - 1);
    const std::string section = key + "_" + LogSectionName("Value", values_);
    Write(key, "Values", std::to_string(++values_));
    Write(section, "Name", name);
    Write(section, "OldValue", oldText);
    Write(section, "NewValue", text);
    Write(section, "Delete", !old || (name.empty() && oldText.empty()) ? "true" : "false");
    if (Quoted(oldText)) Write(section, "OldQuoted", "true");
    if (Quoted(text)) Write(section, "NewQuoted", "true");
  }

  // Puts a file into the destination folder and logs its desktop path.
  void File(const std::string& name, const std::string& content) {
    platform::testing::WriteHostFile(destination_ / name, content);
    const std::string section = LogSectionName("File", files_);
    Write(section, "Path", "C:\\Program Files\\Windows CE Services\\NoctarisPro\\" + name);
    Write("Counts", "Files", std::to_string(++files_));
  }

  // Writes the log file, "key=value" lines under their sections in the order first written.
  void Finish() {
    std::string text;
    for (const auto& [section, entries] : sections_) {
      text += "[" + section + "]\r\n";
      for (const auto& [key, value] : entries) text += key + "=" + platform::EscapeProfileValue(value) + "\r\n";
    }
    platform::testing::WriteHostFile(log_, text);
  }

  const std::filesystem::path& Destination() const { return destination_; }
  const std::filesystem::path& Log() const { return log_; }

 private:
  static bool Quoted(const std::string& text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

  // Opened at the first change, so that it holds whatever the desktop had before.
  platform::Registry& Registry() {
    if (!registry_) registry_ = platform::Registry::Open(registryFile_);
    return *registry_;
  }

  void LogKey(const std::string& keyPath, bool remove) {
    const std::string section = LogSectionName("Key", keys_);
    Write(section, "Keypath", keyPath);
    Write(section, "Delete", remove ? "true" : "false");
    Write("Counts", "Keys", std::to_string(++keys_));
    values_ = 0;
  }

  void Write(const std::string& section, const std::string& key, const std::string& value) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    if (it == sections_.end()) it = sections_.insert(sections_.end(), {section, {}});
    auto entry = std::find_if(it->second.begin(), it->second.end(), [&](const auto& e) { return e.first == key; });
    if (entry == it->second.end()) {
      it->second.emplace_back(key, value);
    } else {
      entry->second = value;
    }
  }

  std::filesystem::path registryFile_;
  std::optional<platform::Registry> registry_;
  std::filesystem::path destination_;
  std::filesystem::path log_;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
  platform::RegistryRoot root_ = platform::RegistryRoot::LocalMachine;
  std::string path_;
  int keys_ = 0, values_ = 0, files_ = 0;
};

}  // namespace standins::testing
