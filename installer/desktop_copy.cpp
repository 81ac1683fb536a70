/*
 * Copies one setup file into a desktop folder, and turns desktop paths into command-line
 * arguments. CopyToDesktop first tries without overwriting, asks about an existing target unless
 * "Yes All" was given, then retries with overwrite until it succeeds or the user stops. A copied
 * file is logged and made writable.
 */
#include "installer/desktop_copy.h"

#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace installer {

int CopyToDesktop(InstallerUi& ui, const Desktop& desktop, const std::string& setupFolder, const std::string& fileName,
                  const std::string& destination, bool& overwriteAll, UninstallLog* log) {
  const std::string source = JoinMachinePath(setupFolder, fileName);
  const std::string target = JoinMachinePath(destination, fileName);
  platform::Status copied = platform::CopyFile(desktop.root, source, target, false);
  if (!copied) {
    // Only an existing target raises the overwrite question; any other failure goes straight to
    // the retry loop. With overwriteAll set, the question is skipped.
    if (copied.code == platform::StatusCode::AlreadyExists && !overwriteAll) {
      const int answer = ui.AskOverwrite(fileName);
      if (answer == ui::kIdNo) return 0;
      if (answer == kYesAllButton) overwriteAll = true;
    }
    // Every retry overwrites; Yes tries again, No skips the file with 0, and any other answer
    // gives up.
    while (!(copied = platform::CopyFile(desktop.root, source, target, true))) {
      const int answer = ui.MessageBox(InstallerString(msg::kCopyRetry), fileName,
                                       ui::kMbYesNoCancel | ui::kMbIconQuestion);
      if (answer == ui::kIdNo) return 0;
      if (answer != ui::kIdYes) return msg::kCopyCancelled;
    }
  }
  if (log) log->RecordFile(target);
  platform::Result<bool> readOnly = platform::IsReadOnly(desktop.root, target);
  // A read-only copy is made writable; a failed query leaves it as it is.
  if (readOnly && *readOnly) platform::SetReadOnly(desktop.root, target, false);
  return 0;
}

std::string QuoteForCommandLine(const Desktop& desktop, const std::string& path) {
  if (path.find(' ') == std::string::npos) return path;
  platform::Result<std::string> shortForm = platform::ShortPathName(desktop.root, path);
  if (shortForm) return shortForm->find(' ') == std::string::npos ? *shortForm : "\"" + *shortForm + "\"";
  // Only an invalid path is quoted whole; any other failure of the short form returns the path
  // unquoted.
  if (shortForm.status.code == platform::StatusCode::InvalidPath) return "\"" + path + "\"";
  return path;
}

}  // namespace installer
