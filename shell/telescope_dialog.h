#pragma once
namespace ui {
class Window;
}
class ScopeControl;

inline constexpr int kCmdTelescopeDialog = 33004;  // Tools, "Telescope..."

// "Telescope": the INDI server's host and port, Connect (the server's telescope devices fill
// the list; choosing one connects it), Disconnect. The connection lives on after the dialog
// closes, for this run only.
void RunTelescopeDialog(ui::Window* owner, ScopeControl& scope);
