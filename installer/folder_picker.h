#pragma once
// The folder picker behind the destination dialog's Browse button: the desktop's file-open
// dialog with its file controls hidden and its OK button turned into "Select", which accepts
// the folder shown even when no file is selected.

#include <optional>
#include <string>

#include "installer/desktop.h"
#include "platform/ui/window.h"

namespace installer {

// `currentDirectory` is the installer's current folder: the picker makes `path` (or its
// parent) current first, and leaves it so. Nothing when the picker was cancelled.
std::optional<std::string> PickFolder(ui::Window* owner, const Desktop& desktop, std::string& currentDirectory,
                                      const std::string& path);

}  // namespace installer
