/*
 * Shows the taskbar over the dialog, with or without the input-panel button, through the current
 * shell; without a shell it does nothing.
 */
#include "dialogs/shell_requests.h"

#include "platform/ui/shell.h"

void ShowTaskbarFor(ui::Window& dialog, InputPanelButton inputPanelButton) {
    ui::Shell* shell = ui::Shell::Current();
    if (shell == nullptr) return;
    const uint32_t sip = inputPanelButton == InputPanelButton::Shown ? ui::kShowSipButton : ui::kHideSipButton;
    shell->FullScreen(&dialog, ui::kShowTaskbar | sip);
}
