#pragma once
// Undoing what an uninstall log records on the desktop: its files are removed, keys and values
// the installation created are deleted, and values it changed get their old text back. Each
// entry is undone whole or not at all; the entries are taken newest first, so a key or value
// written twice ends with what was there before the installation.

#include <filesystem>
#include <string>
#include <vector>

#include "standins/untarvik/uninstall_log.h"

namespace standins {

struct UndoReport {
  std::vector<std::string> undone;
  std::vector<std::string> notUndone;  // each with the reason
  bool Complete() const { return notUndone.empty(); }
};

// Where the installation left things: the desktop root (its registry file and drives) and the
// folder of the log, the only folder whose files a log may name.
struct DesktopPlaces {
  std::filesystem::path desktopRoot;
  std::filesystem::path logFolder;
};

// When every entry is undone, the Uninstall entry of the application is removed as well.
UndoReport UndoInstallation(const UninstallLog& log, const DesktopPlaces& places);

inline constexpr std::string_view kUninstallKeyPrefix = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

}  // namespace standins
