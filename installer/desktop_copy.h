#pragma once
// Copying a file of the setup folder into a desktop folder, with the overwrite question and
// the retry loop, and the quoting that keeps a path one word of a command line.

#include <string>

#include "installer/desktop.h"
#include "installer/installer_ui.h"
#include "installer/uninstall_log.h"

namespace installer {

// Copies `fileName` from the setup folder into `destination`. 0: copied, or skipped by the
// user; 124: the user gave up. `overwriteAll` is the "Yes All" answer shared by a series of
// copies. With a log, a copied file is recorded in it; the caller saves the log once its step
// is done, with what else the step recorded.
int CopyToDesktop(InstallerUi& ui, const Desktop& desktop, const std::string& setupFolder, const std::string& fileName,
                  const std::string& destination, bool& overwriteAll, UninstallLog* log = nullptr);

// The path as one argument of a command line: unchanged without blanks, else its short form,
// quoted when it still has blanks.
std::string QuoteForCommandLine(const Desktop& desktop, const std::string& path);

}  // namespace installer
