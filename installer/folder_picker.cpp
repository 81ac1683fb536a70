/*
 * Turns the desktop's file-open dialog into a folder picker. PickFolder makes the given path, or
 * else its parent, the current folder and opens the dialog there. SelectFolderHook hides the file
 * controls, relabels OK and records the folder shown when OK is clicked. The result is that
 * recorded folder, or else the dialog's path name cut back to its folder when it names a file.
 */
#include "installer/folder_picker.h"

#include "installer/resource_ids.h"
#include "installer/setup_description.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"
#include "platform/ui/explorer_file_dialog.h"

namespace installer {
namespace {

// Hides the file controls, renames OK and takes over its command: OK keeps the folder shown.
class SelectFolderHook : public ui::ExplorerDialogHook {
 public:
  void OnInitDialog(ui::ExplorerFileDialog& dialog) override {
    dialog.ReplaceCommandHandler([&dialog, this](int id, int code) {
      if (id != ui::kIdOk || code != ui::notify::kClicked) return false;
      // The folder on display is taken whether or not a file is selected, cut to at most
      // kMaxPathBytes - 1 bytes.
      selected = dialog.FolderPath().substr(0, kMaxPathBytes - 1);
      dialog.EndDialog(ui::kIdOk);
      return true;
    });
  }
  void OnInitDone(ui::ExplorerFileDialog& dialog) override {
    for (int id : {ui::ExplorerFileDialog::kFileTypeLabel, ui::ExplorerFileDialog::kFileTypeList,
                   ui::ExplorerFileDialog::kFileNameLabel, ui::ExplorerFileDialog::kFileNameEdit})
      dialog.ShowItem(id, false);
    dialog.SetItemText(ui::kIdOk, "Select");
  }
  std::string selected;
};

}  // namespace

std::optional<std::string> PickFolder(ui::Window* owner, const Desktop& desktop, std::string& currentDirectory,
                                      const std::string& path) {
  if (platform::FolderExists(desktop.root, path)) {
    currentDirectory = path;
  } else if (const std::size_t cut = path.rfind('\\'); cut != std::string::npos) {
    // A backslash at most two bytes in is kept, so "C:\tmp" gives "C:\" and "\tmp" gives "\"
    // rather than "C:" or an empty path.
    const std::string parent = cut <= 2 ? path.substr(0, cut + 1) : path.substr(0, cut);
    if (platform::FolderExists(desktop.root, parent)) currentDirectory = parent;
  }
  ui::ExplorerDialogOptions options;
  options.machine = desktop.root;
  options.title = std::string(InstallerString(msg::kSelectInstallDirectory));
  options.initialFolder = currentDirectory;
  options.validateName = false;
  SelectFolderHook hook;
  ui::ExplorerFileDialog dialog(options, owner, &hook);
  if (dialog.DoModal() != ui::kIdOk) return std::nullopt;
  // The path name is used when OK ended the dialog without the hook recording a folder.
  std::string result = hook.selected.empty() ? dialog.PathName() : hook.selected;
  // A result that names an existing file is cut to its folder, at the last backslash or else the
  // last slash.
  if (platform::FileExists(desktop.root, result)) {
    std::size_t cut = result.rfind('\\');
    if (cut == std::string::npos) cut = result.rfind('/');
    if (cut != std::string::npos) result.resize(cut);
  }
  return result;
}

}  // namespace installer
