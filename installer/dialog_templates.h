#pragma once
// The installer's dialog templates, in dialog units: the main window, About, the licence
// agreement, the destination, the overwrite question and the file filters question.

#include "platform/ui/dialog_template.h"

namespace installer {

ui::DialogTemplate MainDialogTemplate();
ui::DialogTemplate AboutDialogTemplate();
ui::DialogTemplate LicenceDialogTemplate();
ui::DialogTemplate DestinationDialogTemplate();
ui::DialogTemplate OverwriteDialogTemplate();
ui::DialogTemplate FilterQuestionDialogTemplate();

}  // namespace installer
