#pragma once
namespace ui {
class Window;
}

// A dialog where the user types values asks the shell for the taskbar (with its
// "ok") and the input-panel button when it opens.
void ShowTaskbarAndInputPanel(ui::Window& dialog);
