/*
 * Keeps the recent-file list in memory and copies it to and from the current user's registry key,
 * one string value per slot, named File1 up to the capacity. Add and Remove change only the list;
 * nothing reaches the registry until Save.
 */
#include "platform/ui/recent_files.h"

#include <algorithm>

#include "platform/system/ascii_case.h"

namespace ui {

namespace {
std::string ValueName(int index) { return "File" + std::to_string(index + 1); }
}  // namespace

std::string RecentFiles::KeyPath() const { return "Software\\" + appName_ + "\\Recent File List"; }

void RecentFiles::Load(const platform::Registry& registry) {
  paths_.clear();
  for (int i = 0; i < capacity_; ++i) {
    auto value = registry.QueryValue(platform::RegistryRoot::CurrentUser, KeyPath(), ValueName(i));
    if (!value.ok()) continue;
    if (const auto* text = std::get_if<std::string>(&*value); text && !text->empty()) paths_.push_back(*text);
  }
}

bool RecentFiles::Save(platform::Registry& registry) const {
  if (!registry.CreateKey(platform::RegistryRoot::CurrentUser, KeyPath()).ok()) return false;
  bool ok = true;
  for (int i = 0; i < capacity_; ++i) {
    if (i < static_cast<int>(paths_.size())) {
      // SetValue comes before the &&, so a failed slot does not stop the later slots from being
      // written.
      ok = registry.SetValue(platform::RegistryRoot::CurrentUser, KeyPath(), ValueName(i), paths_[i]).ok() && ok;
    } else {
      // Slots past the end of the list are deleted so a shorter list leaves no stale entries;
      // failed deletes are not counted.
      registry.DeleteValue(platform::RegistryRoot::CurrentUser, KeyPath(), ValueName(i));
    }
  }
  return ok;
}

void RecentFiles::Remove(const std::string& path) {
  std::erase_if(paths_, [&](const std::string& p) { return platform::EqualsIgnoringCase(p, path); });
}

void RecentFiles::Add(std::string path) {
  Remove(path);
  paths_.insert(paths_.begin(), std::move(path));
  // A full list of capacity 4 grows to 5 on insert and loses its oldest entry here.
  if (static_cast<int>(paths_.size()) > capacity_) paths_.resize(static_cast<size_t>(capacity_));
}

std::string RecentFileMenuText(int index, const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  // "C:\Docs\Report.txt" at index 0 gives "1 Report". The dot > 0 test keeps a name that only
  // starts with a dot whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return std::to_string(index + 1) + " " + name;
}

}  // namespace ui
