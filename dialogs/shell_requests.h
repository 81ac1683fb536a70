#pragma once
namespace ui {
class Window;
}

// The taskbar comes back while a dialog or side view is open (the sky view hides it
// at every presentation); the input-panel button only where the user types.
enum class InputPanelButton { Hidden, Shown };
void ShowTaskbarFor(ui::Window& dialog, InputPanelButton inputPanelButton);
