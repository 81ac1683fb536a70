#include "platform/ui/system_colours.h"

#include <optional>

namespace ui {

namespace {
const platform::SystemColours*& Source() {
  static const platform::SystemColours* source = nullptr;
  return source;
}

// Which of the machine's changeable entries paints which element.
std::optional<platform::SystemColourElement> ChangeableEntry(SysColour element) {
  using E = platform::SystemColourElement;
  switch (element) {
    case SysColour::ActiveCaption: return E::TaskbarBackground;
    case SysColour::CaptionText: return E::TaskbarText;
    case SysColour::Menu:
    case SysColour::ButtonFace:
    case SysColour::ScrollBar: return E::MenuBarBackground;
    case SysColour::MenuText:
    case SysColour::ButtonText: return E::MenuText;
    case SysColour::Highlight: return E::Highlight;
    case SysColour::HighlightText: return E::HighlightText;
    case SysColour::Window: return E::WindowBackground;
    default: return std::nullopt;
  }
}
}  // namespace

void SetSystemColourSource(const platform::SystemColours* colours) { Source() = colours; }

gfx::Colour SystemColour(SysColour element) {
  if (const platform::SystemColours* source = Source()) {
    if (auto entry = ChangeableEntry(element)) {
      if (auto c = platform::GetSystemColour(*source, static_cast<uint32_t>(*entry))) return *c;
    }
  }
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
