/*
 * Drawing and measuring helpers on top of the gfx device contexts. The box and line helpers create
 * a brush on each call and delete it before returning. DrawLabel puts back the font, text colour
 * and background mode it changed. The measuring functions share one hidden memory context, built
 * on first use, and the three fonts are likewise created once and shared for the life of the
 * program.
 */
#include "platform/ui/paint_util.h"

#include <array>

#include "platform/ui/system_colours.h"

namespace ui {

namespace {
// Tahoma 8 on the device: 11-pixel characters.
constexpr int kDialogFontCharHeightPx = -11;
constexpr int kArrowHalfWidthPx = 3;
constexpr int kIconMarkCharHeightPx = -20;

// A 1x1 bitmap is selected so the memory context has a surface to measure against; the context is
// never released.
gfx::Handle& MeasuringDc() {
  static gfx::Handle dc = [] {
    gfx::Handle d = gfx::CreateMemoryDc();
    gfx::Select(d, gfx::CreateBitmap(1, 1));
    return d;
  }();
  return dc;
}
}  // namespace

void FillBox(gfx::Handle dc, const Rect& r, gfx::Colour colour) {
  gfx::Handle brush = gfx::CreateBrush(colour);
  gfx::FillRect(dc, r, brush);
  gfx::DeleteObject(brush);
}

void OutlineBox(gfx::Handle dc, const Rect& r, gfx::Colour colour) {
  gfx::Handle brush = gfx::CreateBrush(colour);
  gfx::FrameRect(dc, r, brush);
  gfx::DeleteObject(brush);
}

void HorizontalLine(gfx::Handle dc, int x0, int x1, int y, gfx::Colour colour) {
  FillBox(dc, Rect{x0, y, x1, y + 1}, colour);
}

void VerticalLine(gfx::Handle dc, int x, int y0, int y1, gfx::Colour colour) {
  FillBox(dc, Rect{x, y0, x + 1, y1}, colour);
}

// Light goes on the top and left edges and dark on the bottom and right. The top and left lines
// stop one pixel short, so the dark edges own the top-right and bottom-left corners. A pressed box
// swaps the two colours.
void BevelBox(gfx::Handle dc, const Rect& r, bool raised) {
  gfx::Colour light = SystemColour(SysColour::ButtonHighlight);
  gfx::Colour dark = SystemColour(SysColour::ButtonShadow);
  if (!raised) std::swap(light, dark);
  HorizontalLine(dc, r.left, r.right - 1, r.top, light);
  VerticalLine(dc, r.left, r.top, r.bottom - 1, light);
  HorizontalLine(dc, r.left, r.right, r.bottom - 1, dark);
  VerticalLine(dc, r.right - 1, r.top, r.bottom, dark);
}

void DrawLabel(gfx::Handle dc, std::string_view text, Rect r, gfx::Colour colour, unsigned format,
               gfx::Handle font) {
  gfx::Handle previousFont = gfx::Select(dc, font != gfx::kNoHandle ? font : DialogFont());
  gfx::Colour previousColour = gfx::SetTextColour(dc, colour);
  gfx::BackgroundMode previousMode = gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
  gfx::DrawTextInRect(dc, text, r, format);
  gfx::SetBackgroundMode(dc, previousMode);
  gfx::SetTextColour(dc, previousColour);
  if (previousFont != gfx::kNoHandle) gfx::Select(dc, previousFont);
}

Size TextSize(std::string_view text, gfx::Handle font) {
  gfx::Handle dc = MeasuringDc();
  gfx::Select(dc, font != gfx::kNoHandle ? font : DialogFont());
  return gfx::MeasureText(dc, text);
}

int WrappedTextHeight(std::string_view text, int width, gfx::Handle font) {
  gfx::Handle dc = MeasuringDc();
  gfx::Select(dc, font != gfx::kNoHandle ? font : DialogFont());
  Rect r{0, 0, width, 0};
  // The calculate flag makes the call grow r downward to fit the wrapped text instead of drawing
  // it, so the height is read back from r.
  gfx::DrawTextInRect(dc, text, r, gfx::kTextWordBreak | gfx::kTextCalcRect | gfx::kTextNoPrefix);
  return gfx::RectHeight(r);
}

gfx::Handle DialogFont() {
  static gfx::Handle font = gfx::CreateFont(kDialogFontCharHeightPx);
  return font;
}

gfx::Handle DialogBoldFont() {
  static gfx::Handle font = gfx::CreateFont(kDialogFontCharHeightPx, gfx::kFontWeightBold);
  return font;
}

gfx::Handle IconMarkFont() {
  static gfx::Handle font = gfx::CreateFont(kIconMarkCharHeightPx, gfx::kFontWeightBold);
  return font;
}

void ArrowGlyph(gfx::Handle dc, const Rect& r, bool down, gfx::Colour colour) {
  int cx = (r.left + r.right) / 2;
  int cy = (r.top + r.bottom) / 2;
  // Rows of a triangle kArrowHalfWidthPx + 1 high, widest row at the base.
  for (int i = 0; i <= kArrowHalfWidthPx; ++i) {
    // With kArrowHalfWidthPx at 3, the rows are 7, 5, 3 and 1 px wide. A down arrow puts the 7-px
    // row at cy - 1 and its tip at cy + 2; an up arrow mirrors this about cy.
    int y = down ? cy - 1 + i : cy + 1 - i;
    int half = kArrowHalfWidthPx - i;
    HorizontalLine(dc, cx - half, cx + half + 1, y, colour);
  }
}

}  // namespace ui
