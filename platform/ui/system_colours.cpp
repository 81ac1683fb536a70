#include "platform/ui/system_colours.h"

namespace ui {

gfx::Colour SystemColour(SysColour element) {
  switch (element) {
    case SysColour::ScrollBar: return gfx::Rgb(198, 195, 198);
    case SysColour::Desktop: return gfx::Rgb(0, 128, 128);
    case SysColour::ActiveCaption: return gfx::Rgb(0, 0, 132);
    case SysColour::InactiveCaption: return gfx::Rgb(132, 130, 132);
    case SysColour::Menu: return gfx::Rgb(198, 195, 198);
    case SysColour::Window: return gfx::Rgb(255, 255, 255);
    case SysColour::WindowFrame: return gfx::Rgb(0, 0, 0);
    case SysColour::MenuText: return gfx::Rgb(0, 0, 0);
    case SysColour::WindowText: return gfx::Rgb(0, 0, 0);
    case SysColour::CaptionText: return gfx::Rgb(255, 255, 255);
    case SysColour::Highlight: return gfx::Rgb(0, 0, 132);
    case SysColour::HighlightText: return gfx::Rgb(255, 255, 255);
    case SysColour::ButtonFace: return gfx::Rgb(198, 195, 198);
    case SysColour::ButtonShadow: return gfx::Rgb(132, 130, 132);
    case SysColour::GrayText: return gfx::Rgb(132, 130, 132);
    case SysColour::ButtonText: return gfx::Rgb(0, 0, 0);
    case SysColour::ButtonHighlight: return gfx::Rgb(255, 255, 255);
    case SysColour::InfoText: return gfx::Rgb(0, 0, 0);
    case SysColour::InfoBackground: return gfx::Rgb(255, 255, 225);
  }
  return gfx::kBlack;
}

}  // namespace ui
