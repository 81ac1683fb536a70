#pragma once
namespace ui {
class Window;
}

// The sky view hides the taskbar and the input-panel button at every presentation;
// dialogs and side views bring the taskbar (with its "ok") back when they open.

// A dialog where the user types values asks for the input-panel button as well.
void ShowTaskbarAndInputPanel(ui::Window& dialog);
// A dialog or side view without typing shows the taskbar and hides the button.
void ShowTaskbarWithoutInputPanel(ui::Window& dialog);
