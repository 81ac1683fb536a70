#include "platform/ui/system_colours.h"

#include <algorithm>
#include <cstdlib>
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

// The background a text element is drawn on.
std::optional<SysColour> BackgroundOf(SysColour text) {
  switch (text) {
    case SysColour::CaptionText: return SysColour::ActiveCaption;
    case SysColour::MenuText: return SysColour::Menu;
    case SysColour::ButtonText: return SysColour::ButtonFace;
    case SysColour::HighlightText: return SysColour::Highlight;
    case SysColour::WindowText: return SysColour::Window;
    default: return std::nullopt;
  }
}

// Weighted brightness, 0 to 255.
int Luma(gfx::Colour c) { return (gfx::RedOf(c) * 30 + gfx::GreenOf(c) * 59 + gfx::BlueOf(c) * 11) / 100; }

// A tint may give text the colour of its background (the red set paints both the
// same): such text is drawn in a brighter (or darker) shade of the background, so it
// stays readable and keeps the tint.
constexpr int kMinTextContrast = 60;
gfx::Colour Readable(gfx::Colour text, gfx::Colour background) {
  if (std::abs(Luma(text) - Luma(background)) >= kMinTextContrast) return text;
  auto shade = [&](int channel) { return Luma(background) < 128 ? std::min(255, channel * 2 + 64) : channel / 3; };
  return gfx::Rgb(shade(gfx::RedOf(background)), shade(gfx::GreenOf(background)), shade(gfx::BlueOf(background)));
}

gfx::Colour BuiltInColour(SysColour element);
}  // namespace

void SetSystemColourSource(const platform::SystemColours* colours) { Source() = colours; }

gfx::Colour SystemColour(SysColour element) {
  const platform::SystemColours* source = Source();
  if (!source) return BuiltInColour(element);
  gfx::Colour colour = BuiltInColour(element);
  if (auto entry = ChangeableEntry(element)) {
    if (auto c = platform::GetSystemColour(*source, static_cast<uint32_t>(*entry))) colour = *c;
  }
  if (auto background = BackgroundOf(element)) colour = Readable(colour, SystemColour(*background));
  return colour;
}

namespace {
gfx::Colour BuiltInColour(SysColour element) {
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
}  // namespace

}  // namespace ui
