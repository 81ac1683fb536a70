/*
 * Gives controls their parent's colours: a parent that is a ColourProvider supplies them, and any
 * other parent falls back to the system window colours.
 */
#include "platform/ui/control.h"

#include "platform/ui/system_colours.h"

namespace ui {

gfx::Colour Control::ParentBackground() const {
  if (auto* p = dynamic_cast<const ColourProvider*>(Parent())) return p->ControlBackground();
  return SystemColour(SysColour::Window);
}

gfx::Colour Control::ParentText() const {
  if (auto* p = dynamic_cast<const ColourProvider*>(Parent())) return p->ControlText();
  return SystemColour(SysColour::WindowText);
}

}  // namespace ui
