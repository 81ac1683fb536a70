#pragma once
// The recent-file list: the last documents opened or saved, newest first, kept in
// the registry under the application's key.
#include <string>
#include <vector>

#include "platform/system/registry.h"

namespace ui {

class RecentFiles {
 public:
  RecentFiles(std::string appName, int capacity) : appName_(std::move(appName)), capacity_(capacity) {}

  // Reads the list (missing or malformed entries are skipped).
  void Load(const platform::Registry& registry);
  // Writes the whole list; false when the registry refused.
  bool Save(platform::Registry& registry) const;

  // Puts path first (a path already listed moves up; case does not matter). Taken by
  // value: callers may hand in one of the list's own entries, which this erases.
  void Add(std::string path);
  void Remove(const std::string& path);
  const std::vector<std::string>& Paths() const { return paths_; }
  int Capacity() const { return capacity_; }
  std::string KeyPath() const;

 private:
  std::string appName_;
  int capacity_;
  std::vector<std::string> paths_;
};

// "1 Name" for the menu: the entry's number and the file name without folder and extension.
std::string RecentFileMenuText(int index, const std::string& path);

}  // namespace ui
