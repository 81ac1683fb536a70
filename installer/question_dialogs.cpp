/*
 * Holds the three dialogs that each ask one question during a run. The licence dialog fills its
 * edit control with the text before showing, and its Cancel asks the exit question. The overwrite
 * dialog uses the file name as its caption and ends with whichever answer button was clicked. The
 * filter question's Cancel shows a notice about installing the filters later, then ends.
 */
#include "installer/question_dialogs.h"

#include "installer/dialog_templates.h"
#include "installer/installer_ui.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/ui/message_box.h"

namespace installer {

LicenceDialog::LicenceDialog(ui::Window* owner, std::string licenceText)
    : Dialog(LicenceDialogTemplate(), owner), licenceText_(std::move(licenceText)) {}

bool LicenceDialog::OnInitDialog() {
  SetItemText(kLicenceEdit, licenceText_);
  return Dialog::OnInitDialog();
}

void LicenceDialog::OnCancel() {
  // Without a Yes to the exit question, the licence dialog stays open.
  if (ConfirmExit(this, ExitQuestionStyle::MainWindow)) EndDialog(ui::kIdCancel);
}

OverwriteDialog::OverwriteDialog(ui::Window* owner, std::string fileName)
    : Dialog(OverwriteDialogTemplate(), owner), fileName_(std::move(fileName)) {}

bool OverwriteDialog::OnInitDialog() {
  SetText(fileName_);
  return Dialog::OnInitDialog();
}

bool OverwriteDialog::OnCommand(int id, int code, ui::WindowHandle source) {
  // Only Yes, No and Yes-to-all end the dialog with their own ids, and every other command goes to
  // the base dialog.
  if (code == ui::notify::kClicked && (id == ui::kIdYes || id == ui::kIdNo || id == kYesAllButton)) {
    EndDialog(id);
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

FilterQuestionDialog::FilterQuestionDialog(ui::Window* owner) : Dialog(FilterQuestionDialogTemplate(), owner) {}

// The notice is modal over this dialog, so the dialog ends only after the user closes the notice.
void FilterQuestionDialog::OnCancel() {
  ui::MessageBox(this, InstallerString(msg::kFiltersLater), InstallerString(msg::kNoticeCaption), ui::kMbOk);
  EndDialog(ui::kIdCancel);
}

}  // namespace installer
