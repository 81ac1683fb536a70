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

// A tint may give text the colour of its background, or one close to it (the red set
// paints both the same, and black text on its dark red windows): such text is drawn in
// the brightest shade of the background's hue on a dark background, a dark one on a
// light background, so it stays readable and keeps the tint. The brightest shade also
// stands out from the tint's other surfaces (a tab's text on the button face).
constexpr int kMinTextContrast = 60;
constexpr int kFullChannel = 255;
constexpr int kDarkShareDivisor = 3;
gfx::Colour Readable(gfx::Colour text, gfx::Colour background) {
  if (std::abs(Luma(text) - Luma(background)) >= kMinTextContrast) return text;
  const int red = gfx::RedOf(background), green = gfx::GreenOf(background), blue = gfx::BlueOf(background);
  if (Luma(background) >= 128) return gfx::Rgb(red / kDarkShareDivisor, green / kDarkShareDivisor, blue / kDarkShareDivisor);
  const int brightest = std::max({red, green, blue});
  if (brightest == 0) return gfx::kWhite;
  auto full = [brightest](int channel) { return channel * kFullChannel / brightest; };
  return gfx::Rgb(full(red), full(green), full(blue));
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
