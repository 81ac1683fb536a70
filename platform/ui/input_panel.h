#pragma once
// The input panel: a small on-screen keyboard above the menu bar, opened and closed
// with the input-panel button. A tap on a key types it into the focused control.
#include <string>

#include "platform/ui/window.h"

namespace ui {

inline constexpr int kInputPanelHeightPx = 80;

class InputPanel : public Window {
 public:
  // The panel's window class, by which programs look for it.
  std::string ClassName() const override { return "SipWndClass"; }
  gfx::Colour BackgroundColour() const override;
  // The key at a point of the panel (0 for none); '\b' back, '\r' enter, ' ' space.
  int KeyAt(Point p) const;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
};

}  // namespace ui
