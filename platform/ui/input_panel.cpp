/*
 * Draws a four-row on-screen keyboard on a 12-column grid and turns taps on it into typed input.
 * KeyAt and OnPaint divide the client area the same way, so the painted cell of a key is the cell
 * whose taps return it. Backspace and enter go out as key-down, character and key-up; every other
 * key goes out as a character alone.
 */
#include "platform/ui/input_panel.h"

#include <array>
#include <string_view>

#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// Four rows of keys; '\b' is backspace and '\r' enter, the bottom row ends in space.
constexpr std::array<std::string_view, 4> kRows = {"1234567890-\b", "qwertyuiop.\r", "asdfghjkl,:/", "zxcvbnm    "};
constexpr int kKeyColumns = 12;
constexpr int kKeyRows = 4;

const char* Label(char key) {
  switch (key) {
    case '\b': return "<-";
    case '\r': return "Ent";
    default: return nullptr;
  }
}

// Cells are whole-pixel divisions of the panel, so any remainder is left unused at the right and
// bottom; e.g. a 240 by 80 panel gives 20 by 20 pixel keys.
Rect KeyRect(const Rect& panel, int row, int column, int span) {
  int w = gfx::RectWidth(panel) / kKeyColumns;
  int h = gfx::RectHeight(panel) / kKeyRows;
  return Rect{column * w, row * h, (column + span) * w, (row + 1) * h};
}
}  // namespace

gfx::Colour InputPanel::BackgroundColour() const { return SystemColour(SysColour::Menu); }

int InputPanel::KeyAt(Point p) const {
  Rect c = ClientRect();
  int column = p.x / (gfx::RectWidth(c) / kKeyColumns);
  int row = p.y / (gfx::RectHeight(c) / kKeyRows);
  if (row < 0 || row >= kKeyRows || column < 0) return 0;
  std::string_view keys = kRows[row];
  // The last row holds seven letters and four spaces; any column past its string, including the
  // leftover strip at the right, is still the space bar, while in the other rows it is no key.
  if (column >= static_cast<int>(keys.size())) return row == kKeyRows - 1 ? ' ' : 0;
  return keys[column];
}

void InputPanel::OnStylusDown(Point p) {
  int key = KeyAt(p);
  if (key == 0) return;
  // Typed into whatever has the focus, as the hardware keys would.
  if (key == '\b' || key == '\r') System().InjectKey(key, true, false, false);
  System().InjectChar(key);
  if (key == '\b' || key == '\r') System().InjectKey(key, false, false, false);
}

void InputPanel::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  gfx::Colour ink = SystemColour(SysColour::MenuText);
  for (int row = 0; row < kKeyRows; ++row) {
    std::string_view keys = kRows[row];
    for (int column = 0; column < static_cast<int>(keys.size()); ++column) {
      char key = keys[column];
      // The run of spaces at the end of the last row is one wide space bar.
      int span = 1;
      if (key == ' ') {
        // The first space widens to the end of the grid and pushes column past the loop's end, so
        // the bar is drawn once; e.g. at column 7 the span is 5.
        span = kKeyColumns - column;
        column = kKeyColumns;
      }
      // Subtracting the span recovers the bar's starting column, e.g. 12 - 5 = 7.
      Rect r = KeyRect(c, row, column - (key == ' ' ? span : 0), span);
      FillBox(dc, InflateRect(r, -1, -1), SystemColour(SysColour::Window));
      OutlineBox(dc, InflateRect(r, -1, -1), SystemColour(SysColour::ButtonShadow));
      const char* label = Label(key);
      std::string text = label ? label : std::string(1, key);
      DrawLabel(dc, text, r, ink, gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
    }
  }
}

}  // namespace ui
