#pragma once
// The system colours the toolkit paints its chrome and controls with. The element
// numbers are the platform's colour indices, so a program that tints them (red mode)
// tints the shell and the controls too.
#include "platform/gfx/colour.h"
#include "platform/system/system_colours.h"

namespace ui {

enum class SysColour {
  ScrollBar = 0,
  Desktop = 1,
  ActiveCaption = 2,
  InactiveCaption = 3,
  Menu = 4,
  Window = 5,
  WindowFrame = 6,
  MenuText = 7,
  WindowText = 8,
  CaptionText = 9,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GrayText = 17,
  ButtonText = 18,
  ButtonHighlight = 20,
  InfoText = 23,
  InfoBackground = 24,
};

gfx::Colour SystemColour(SysColour element);

// The machine's changeable system colours (taskbar, menu bar, selection, window
// background): when set, those elements are read from it at every paint, so a
// program that tints them (red mode) tints the shell and the controls. nullptr: the
// built-in colours. Repaint the windows after a change (WindowSystem::RepaintAll).
void SetSystemColourSource(const platform::SystemColours* colours);

}  // namespace ui
