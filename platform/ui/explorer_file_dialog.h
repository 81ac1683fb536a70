#pragma once
// The desktop's file-open dialog in the explorer style: the folder it shows ("Look in", which
// may be typed into), that folder's subfolders and files in a list, the file-name box and the
// file-type list. Double-tapping a folder opens it, "Up" opens the parent folder. A program may
// hook the dialog: the hook sees it when it is set up and may take over its commands, as a
// program replaces a window's message procedure.
#include <functional>
#include <string>

#include "platform/system/device_paths.h"
#include "platform/ui/dialog.h"

namespace ui {

struct ExplorerDialogOptions {
  platform::MachineRoot machine;
  std::string title = "Open";
  std::string initialFolder = "C:\\";
  std::string pattern = "*.*";
  std::string typeName = "All Files (*.*)";
  bool validateName = true;  // an entered file name must exist
};

class ExplorerFileDialog;

class ExplorerDialogHook {
 public:
  virtual ~ExplorerDialogHook() = default;
  // The dialog has been created, its controls not yet filled.
  virtual void OnInitDialog(ExplorerFileDialog& dialog) {}
  // The dialog is set up and about to be shown.
  virtual void OnInitDone(ExplorerFileDialog& dialog) {}
};

class ExplorerFileDialog : public Dialog {
 public:
  // Control numbers of the desktop's dialog.
  static constexpr int kFileTypeLabel = 1089;
  static constexpr int kFileNameLabel = 1090;
  static constexpr int kUpButton = 1101;
  static constexpr int kFileList = 1120;
  static constexpr int kFileTypeList = 1136;
  static constexpr int kLookInEdit = 1137;
  static constexpr int kFileNameEdit = 1152;

  explicit ExplorerFileDialog(ExplorerDialogOptions options, Window* owner = nullptr,
                              ExplorerDialogHook* hook = nullptr);
  std::string ClassName() const override { return "ExplorerFileDialog"; }

  // The folder shown: what the Look-in box holds, a name without a drive taken below the
  // folder last opened.
  std::string FolderPath() const;
  // After OK: the chosen file's path.
  const std::string& PathName() const { return path_; }

  // Takes over the dialog's commands: the handler sees each first and returns true when it
  // handled it; the others go on to the dialog's own handling.
  using CommandHandler = std::function<bool(int id, int code)>;
  void ReplaceCommandHandler(CommandHandler handler) { handler_ = std::move(handler); }

  // Opens a folder of the machine; false (nothing changes) when it is not a folder.
  bool OpenFolder(const std::string& folder);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, WindowHandle source) override;
  void OnOK() override;

 private:
  void FillList();

  ExplorerDialogOptions options_;
  ExplorerDialogHook* hook_;
  CommandHandler handler_;
  std::string folder_;
  std::string path_;
};

// The parent of a machine folder ("C:\a\b" -> "C:\a", "C:\a" -> "C:\"); the folder itself at
// the top.
std::string ParentFolder(const std::string& folder);

}  // namespace ui
