#pragma once
// What every dialog control shares: it draws on its dialog's colours.
#include "platform/ui/window.h"

namespace ui {

class Control : public Window {
 public:
  // The dialog's colours where the control shows the dialog through (labels, boxes).
  gfx::Colour ParentBackground() const;
  gfx::Colour ParentText() const;
  gfx::Colour BackgroundColour() const override { return ParentBackground(); }
};

// Colours a window hands to its controls; dialogs answer with the application's
// dialog colours.
class ColourProvider {
 public:
  virtual ~ColourProvider() = default;
  virtual gfx::Colour ControlBackground() const = 0;
  virtual gfx::Colour ControlText() const = 0;
};

}  // namespace ui
