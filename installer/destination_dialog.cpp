/*
 * Runs the destination dialog. The proposed path fills the edit box, and Browse replaces it with a
 * folder picked on the desktop, sharing the caller's current directory. OK creates the folder
 * before closing, so Path() then names an existing folder. Cancel closes only after the user
 * confirms leaving.
 */
#include "installer/destination_dialog.h"

#include "installer/dialog_templates.h"
#include "installer/folder_picker.h"
#include "installer/installer_ui.h"
#include "installer/resource_ids.h"
#include "installer/setup_description.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace installer {

DestinationDialog::DestinationDialog(ui::Window* owner, const Desktop& desktop, std::string& currentDirectory,
                                     std::string proposedPath)
    : Dialog(DestinationDialogTemplate(), owner),
      desktop_(desktop),
      currentDirectory_(currentDirectory),
      path_(std::move(proposedPath)) {}

bool DestinationDialog::OnInitDialog() {
  // Text longer than kMaxPathBytes is cut here, and again on OK.
  SetItemText(kDestinationEdit, path_.substr(0, kMaxPathBytes));
  return Dialog::OnInitDialog();
}

bool DestinationDialog::OnCommand(int id, int code, ui::WindowHandle source) {
  if (id == kBrowseButton && code == ui::notify::kClicked) {
    // A picker closed without a choice leaves the edit box as it was.
    if (std::optional<std::string> chosen = PickFolder(this, desktop_, currentDirectory_, ItemText(kDestinationEdit)))
      SetItemText(kDestinationEdit, *chosen);
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

void DestinationDialog::OnOK() {
  const std::string path = ItemText(kDestinationEdit).substr(0, kMaxPathBytes);
  const platform::Status made = platform::CreateSingleFolder(desktop_.root, path);
  // A folder that is already there is accepted. Any other failure keeps the dialog open and path_
  // unchanged, so the user can edit the path and press OK again.
  if (!made && made.code != platform::StatusCode::AlreadyExists) {
    ui::MessageBox(this, InstallerString(msg::kFolderNotCreated), "", ui::kMbOk | ui::kMbIconExclamation);
    return;
  }
  path_ = path;
  EndDialog(ui::kIdOk);
}

void DestinationDialog::OnCancel() {
  if (ConfirmExit(this, ExitQuestionStyle::DestinationDialog)) EndDialog(ui::kIdCancel);
}

}  // namespace installer
