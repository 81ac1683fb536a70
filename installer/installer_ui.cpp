/*
 * Builds the installer's message boxes over InstallerUi or a dialog window. ExitQuestionFlags
 * gives each exit-question place its icon and default button. ConfirmExit counts every answer but
 * No as leaving, while AskYesNo counts only Yes.
 */
#include "installer/installer_ui.h"

#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/ui/message_box.h"

namespace installer {

std::uint32_t ExitQuestionFlags(ExitQuestionStyle style) {
  switch (style) {
    case ExitQuestionStyle::MainWindow: return ui::kMbYesNo | ui::kMbIconQuestion | ui::kMbDefaultButton2;
    case ExitQuestionStyle::DestinationDialog: return ui::kMbYesNo | ui::kMbDefaultButton2;
    case ExitQuestionStyle::InsideRun: return ui::kMbYesNo | ui::kMbIconQuestion | ui::kMbDefaultButton1;
  }
  // Reached only for a value outside the enumeration; it gives a plain Yes/No box.
  return ui::kMbYesNo;
}

bool ConfirmExit(InstallerUi& ui, ExitQuestionStyle style) {
  // Any result other than No, such as a box closed without an answer, means leaving.
  return ui.MessageBox(InstallerString(msg::kConfirmExit), InstallerString(msg::kConfirmCaption),
                       ExitQuestionFlags(style)) != ui::kIdNo;
}

bool ConfirmExit(ui::Window* owner, ExitQuestionStyle style) {
  return ui::MessageBox(owner, InstallerString(msg::kConfirmExit), InstallerString(msg::kConfirmCaption),
                        ExitQuestionFlags(style)) != ui::kIdNo;
}

bool AskYesNo(InstallerUi& ui, std::string_view text, std::string_view caption, std::uint32_t iconFlags,
              bool noIsDefault) {
  // The No button is the default only when the caller asks for it; otherwise Yes is.
  const std::uint32_t flags = ui::kMbYesNo | iconFlags | (noIsDefault ? ui::kMbDefaultButton2 : ui::kMbDefaultButton1);
  return ui.MessageBox(text, caption, flags) == ui::kIdYes;
}

void ShowMessage(InstallerUi& ui, int messageId) { ShowText(ui, InstallerString(messageId)); }

void ShowText(InstallerUi& ui, std::string_view text) {
  ui.MessageBox(text, "", ui::kMbOk | ui::kMbIconExclamation);
}

}  // namespace installer
