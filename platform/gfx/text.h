#pragma once
#include <string_view>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

namespace gfx {

// Text is UTF-8. It is drawn in the DC's font and text colour; in opaque mode the
// text's own box (not the whole rectangle) is first filled with the background colour.

// Draws one line with its top-left corner at (x, y). Tabs show as spaces, '&' as itself.
bool DrawTextAt(Handle dc, int x, int y, std::string_view text);

// Width and line height of one line as DrawTextAt would draw it.
Size MeasureText(Handle dc, std::string_view text);

// Layout flags for DrawTextInRect; combine with |.
enum TextFormat : unsigned {
    kTextLeft = 0x0000,
    kTextCentre = 0x0001,
    kTextRight = 0x0002,
    kTextVCentre = 0x0004,   // single line only
    kTextBottom = 0x0008,    // single line only
    kTextWordBreak = 0x0010,  // wrap at spaces to the rectangle's width
    kTextSingleLine = 0x0020,  // line breaks do not start new lines
    kTextExpandTabs = 0x0040,  // tab stops every 8 average character widths
    kTextNoClip = 0x0100,      // may draw outside the rectangle
    kTextCalcRect = 0x0400,    // draw nothing; set right and bottom to the text's extent
    kTextNoPrefix = 0x0800,    // '&' is an ordinary character
};

// Lays the text out in the rectangle and draws it (clipped to the rectangle unless
// kTextNoClip). Unless kTextNoPrefix, '&' underlines the next character and "&&"
// shows one '&'. Returns the height of the text drawn, 0 on a bad DC.
int DrawTextInRect(Handle dc, std::string_view text, Rect& rect, unsigned format);

}  // namespace gfx
