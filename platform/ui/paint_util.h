#pragma once
// Small drawing helpers shared by the controls and the shell chrome, on top of the
// drawing layer's device contexts.
#include <string_view>

#include "platform/gfx/gfx.h"
#include "platform/ui/types.h"

namespace ui {

// Width of the vertical scroll bar of lists, drop-down lists and edits, in pixels.
inline constexpr int kScrollBarWidthPx = 13;

void FillBox(gfx::Handle dc, const Rect& r, gfx::Colour colour);
// A one-pixel outline inside r.
void OutlineBox(gfx::Handle dc, const Rect& r, gfx::Colour colour);
// A raised (or pressed) 3-D edge inside r, in the button colours.
void BevelBox(gfx::Handle dc, const Rect& r, bool raised);
void HorizontalLine(gfx::Handle dc, int x0, int x1, int y, gfx::Colour colour);
void VerticalLine(gfx::Handle dc, int x, int y0, int y1, gfx::Colour colour);

// Text in the rectangle with the given layout flags (gfx::TextFormat), transparent.
void DrawLabel(gfx::Handle dc, std::string_view text, Rect r, gfx::Colour colour, unsigned format,
               gfx::Handle font = gfx::kNoHandle);
Size TextSize(std::string_view text, gfx::Handle font = gfx::kNoHandle);
// Height the text takes when wrapped to width.
int WrappedTextHeight(std::string_view text, int width, gfx::Handle font = gfx::kNoHandle);

// Shared fonts: the dialog font (Tahoma 8) and its bold cut.
gfx::Handle DialogFont();
gfx::Handle DialogBoldFont();
// The large bold mark inside message box icons.
gfx::Handle IconMarkFont();

// A small filled triangle pointing down (or up) centred in r: arrows of lists and spins.
void ArrowGlyph(gfx::Handle dc, const Rect& r, bool down, gfx::Colour colour);

}  // namespace ui
