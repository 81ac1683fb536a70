/*
 * Builds and runs the explorer-style open dialog. The template lays out the controls; OnInitDialog
 * fills the type list and opens the first folder between the two hook calls. OpenFolder changes
 * folder_, the Look-in text, the name box and the list together. Commands go first to a replaced
 * handler, then to the Up button and list handling here, then to Dialog. OK either opens a newly
 * typed folder or, with the folder settled, checks the file name and ends the dialog with its
 * path.
 */
#include "platform/ui/explorer_file_dialog.h"

#include "platform/system/file_system.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"

namespace ui {

namespace {

// Folders are listed with a trailing backslash, so they read as folders.
constexpr char kFolderMark = '\\';

DialogTemplate ExplorerTemplate(const ExplorerDialogOptions& o) {
  DialogTemplate t;
  t.caption = o.title;
  t.widthDu = 280;
  t.heightDu = 170;
  t.controls = {
      MakeControlTemplate(ControlKind::Static, kStaticId, "Look &in:", {7, 8, 36, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, ExplorerFileDialog::kLookInEdit, "", {46, 6, 186, 12}),
      MakeControlTemplate(ControlKind::PushButton, ExplorerFileDialog::kUpButton, "Up", {238, 5, 35, 14}),
      MakeControlTemplate(ControlKind::ListBox, ExplorerFileDialog::kFileList, "", {7, 24, 266, 98}),
      MakeControlTemplate(ControlKind::Static, ExplorerFileDialog::kFileNameLabel, "File &name:", {7, 130, 48, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, ExplorerFileDialog::kFileNameEdit, "", {60, 128, 155, 12}),
      MakeControlTemplate(ControlKind::Static, ExplorerFileDialog::kFileTypeLabel, "Files of &type:", {7, 149, 50, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::DropDownList, ExplorerFileDialog::kFileTypeList, "", {60, 147, 155, 12}),
      MakeControlTemplate(ControlKind::PushButton, kIdOk, "&Open", {222, 127, 51, 14}, kDefaultControlStyle | kButtonDefault),
      MakeControlTemplate(ControlKind::PushButton, kIdCancel, "Cancel", {222, 146, 51, 14}),
  };
  return t;
}

// A path counts as having a drive when its second character is a colon.
bool HasDrive(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

// Strips spaces only, from both ends.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// Joins with one backslash, unless the folder already ends in a separator.
std::string Join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

}  // namespace

std::string ParentFolder(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 3 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  const size_t cut = trimmed.find_last_of("\\/");
  if (cut == std::string::npos || cut < 2) return trimmed;
  if (cut == 2) return trimmed.substr(0, 3);
  return trimmed.substr(0, cut);
}

ExplorerFileDialog::ExplorerFileDialog(ExplorerDialogOptions options, Window* owner, ExplorerDialogHook* hook)
    : Dialog(ExplorerTemplate(options), owner), options_(std::move(options)), hook_(hook) {}

bool ExplorerFileDialog::OnInitDialog() {
  if (hook_) hook_->OnInitDialog(*this);
  ItemAs<DropDownList>(kFileTypeList)->AddString(options_.typeName);
  ItemAs<DropDownList>(kFileTypeList)->SetSelection(0);
  // Falls back to the root of drive C when the configured folder does not exist.
  if (!OpenFolder(options_.initialFolder)) OpenFolder("C:\\");
  if (hook_) hook_->OnInitDone(*this);
  return true;
}

bool ExplorerFileDialog::OpenFolder(const std::string& folder) {
  if (!platform::FolderExists(options_.machine, folder)) return false;
  folder_ = folder;
  SetItemText(kLookInEdit, folder_);
  SetItemText(kFileNameEdit, "");
  FillList();
  return true;
}

void ExplorerFileDialog::FillList() {
  auto* list = ItemAs<ListBox>(kFileList);
  list->ResetContent();
  platform::Result<std::vector<platform::FolderEntry>> entries = platform::ListFolder(options_.machine, folder_, "*");
  // A failed listing leaves the list empty, since it was reset first.
  if (!entries) return;
  // Every folder comes first, marked with the trailing backslash; then the files matching the
  // pattern.
  for (const platform::FolderEntry& e : *entries)
    if (e.isFolder) list->AddString(e.name + kFolderMark);
  for (const platform::FolderEntry& e : *entries)
    if (!e.isFolder && platform::MatchesWildcard(e.name, options_.pattern)) list->AddString(e.name);
}

std::string ExplorerFileDialog::FolderPath() const {
  const std::string typed = Trimmed(ItemText(kLookInEdit));
  if (typed.empty()) return folder_;
  return HasDrive(typed) ? typed : Join(folder_, typed);
}

bool ExplorerFileDialog::OnCommand(int id, int code, WindowHandle source) {
  // A replaced handler sees each command first and can swallow it.
  if (handler_ && handler_(id, code)) return true;
  if (id == kUpButton && code == notify::kClicked) {
    OpenFolder(ParentFolder(folder_));
    return true;
  }
  if (id == kFileList && (code == notify::kSelectionChange || code == notify::kDoubleTap)) {
    auto* list = ItemAs<ListBox>(kFileList);
    if (list->Selection() < 0) return true;
    std::string name = list->ItemText(list->Selection());
    // Folders open only on a double tap; a file fills the name box when selected and confirms the
    // dialog when double-tapped.
    const bool isFolder = !name.empty() && name.back() == kFolderMark;
    if (isFolder && code == notify::kDoubleTap) {
      name.pop_back();
      OpenFolder(Join(folder_, name));
    } else if (!isFolder) {
      SetItemText(kFileNameEdit, name);
      if (code == notify::kDoubleTap) OnOK();
    }
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

void ExplorerFileDialog::OnOK() {
  // A folder typed into the Look-in box is opened first.
  const std::string folder = FolderPath();
  // A Look-in path that differs is opened instead of confirming, so OK must be pressed again to
  // pick a file.
  if (folder != folder_) {
    if (!OpenFolder(folder))
      MessageBox(this, folder + "\nThe folder does not exist.", Text(), kMbOk | kMbIconExclamation);
    return;
  }
  const std::string name = Trimmed(ItemText(kFileNameEdit));
  if (name.empty()) return;
  const std::string path = HasDrive(name) ? name : Join(folder_, name);
  // A typed name that is a folder is opened rather than returned.
  if (platform::FolderExists(options_.machine, path)) {
    OpenFolder(path);
    return;
  }
  if (options_.validateName && !platform::FileExists(options_.machine, path)) {
    MessageBox(this, path + "\nFile not found.\nPlease verify the correct file name was given.", Text(),
               kMbOk | kMbIconExclamation);
    return;
  }
  path_ = path;
  EndDialog(kIdOk);
}

}  // namespace ui
