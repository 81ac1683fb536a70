/*
 * Both functions ask the current shell, if any, to show the dialog full screen with the taskbar,
 * differing only in the input-panel button.
 */
#include "dialogs/typing_shell.h"

#include "platform/ui/shell.h"

void ShowTaskbarAndInputPanel(ui::Window& dialog) {
    if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(&dialog, ui::kShowTaskbar | ui::kShowSipButton);
}

void ShowTaskbarWithoutInputPanel(ui::Window& dialog) {
    if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(&dialog, ui::kShowTaskbar | ui::kHideSipButton);
}
