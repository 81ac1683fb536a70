/*
 * Runs the simple open or save dialog for one folder. The template shows the name box, the folder
 * with any leading backslash dropped, and a list of the folder's files matching the pattern.
 * Picking from the list copies a name into the box. OK trims and checks the name and adds the
 * default extension; it then requires an existing file to open, or confirms replacing one on save,
 * before ending with the full path.
 */
#include "platform/ui/file_dialog.h"

#include "platform/system/file_system.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"

namespace ui {

namespace {
DialogTemplate FileTemplate(const FileDialogOptions& o) {
  DialogTemplate t;
  t.caption = o.mode == FileDialogMode::Open ? "Open" : "Save As";
  t.widthDu = 160;
  t.heightDu = 161;
  std::string folder = o.folder;
  if (!folder.empty() && folder.front() == '\\') folder.erase(0, 1);
  t.controls = {
      MakeControlTemplate(ControlKind::Static, kStaticId, "Name:", {4, 6, 24, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, kFileNameEditId, o.initialName, {30, 4, 126, 12}),
      MakeControlTemplate(ControlKind::Static, kStaticId, "Folder: " + folder, {4, 21, 152, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::ListBox, kFileListId, "", {4, 31, 152, 106}),
      MakeControlTemplate(ControlKind::PushButton, kIdOk, "OK", {22, 142, 50, 14},
                          kDefaultControlStyle | kButtonDefault),
      MakeControlTemplate(ControlKind::PushButton, kIdCancel, "Cancel", {88, 142, 50, 14}),
  };
  return t;
}
}  // namespace

// Appends the extension unless a dot, not at the start, is followed by more text: "a.txt" stays,
// while "a" and ".profile" get the extension appended.
std::string WithDefaultExtension(const std::string& name, const std::string& extension) {
  size_t dot = name.rfind('.');
  bool hasExtension = dot != std::string::npos && dot > 0 && dot + 1 < name.size();
  return hasExtension ? name : name + extension;
}

FileDialog::FileDialog(FileDialogOptions options, Window* owner)
    : Dialog(FileTemplate(options), owner), options_(std::move(options)) {}

bool FileDialog::OnInitDialog() {
  auto* list = ItemAs<ListBox>(kFileListId);
  auto entries = platform::ListFolder(options_.machine, options_.folder, options_.pattern);
  if (entries.ok()) {
    for (const platform::FolderEntry& e : *entries) {
      if (!e.isFolder) list->AddString(e.name);
    }
  }
  // Focus goes to the name box; a dialog without a caption is made full-screen through the current
  // shell.
  if (Window* name = Item(kFileNameEditId)) name->SetFocus();
  // Like every full-screen dialog: its title and "ok" in the taskbar, the input panel for the name.
  if (Shell* shell = Shell::Current(); shell && !IsCaptioned()) shell->FullScreen(this, kShowTaskbar | kShowSipButton);
  return false;
}

bool FileDialog::OnCommand(int id, int code, WindowHandle source) {
  if (id == kFileListId && (code == notify::kSelectionChange || code == notify::kDoubleTap)) {
    auto* list = ItemAs<ListBox>(kFileListId);
    SetItemText(kFileNameEditId, list->ItemText(list->Selection()));
    if (code == notify::kDoubleTap) OnOK();
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

void FileDialog::OnOK() {
  std::string name = ItemText(kFileNameEditId);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) return;
  // Names holding any of these separator, drive or wildcard characters are refused with a message,
  // and the dialog stays open.
  if (name.find_first_of("\\/:*?\"<>|") != std::string::npos) {
    MessageBox(this, "The file name \"" + name + "\" is not valid.", Text(), kMbOk | kMbIconExclamation);
    return;
  }
  std::string fileName = WithDefaultExtension(name, options_.defaultExtension);
  // The path is always the configured folder plus the name, so a typed name cannot point into
  // another folder.
  std::string path = options_.folder + "\\" + fileName;
  bool exists = platform::FileExists(options_.machine, path);
  // Open needs the file to exist; on save a missing file is fine.
  if (options_.mode == FileDialogMode::Open && !exists) {
    MessageBox(this, "The file \"" + name + "\" was not found.", Text(), kMbOk | kMbIconExclamation);
    return;
  }
  // Saving over a file is the user's decision; No lets them pick another name.
  if (options_.mode == FileDialogMode::Save && exists &&
      MessageBox(this, fileName + " already exists.\nDo you want to replace it?", Text(),
                 kMbYesNo | kMbIconQuestion) != kIdYes) {
    return;
  }
  path_ = path;
  EndDialog(kIdOk);
}

}  // namespace ui
