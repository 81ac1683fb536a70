/*
 * Creates solid pens and brushes as fresh table records; a pen width below 1 is stored as 1.
 */
#include "platform/gfx/pen_brush.h"

#include <algorithm>

#include "platform/gfx/object_table.h"

namespace gfx {

using namespace detail;

Handle CreatePen(int widthPx, Colour colour) { return AddObject(PenData{colour, std::max(widthPx, 1), false}); }

Handle CreateBrush(Colour colour) { return AddObject(BrushData{colour, false}); }

}  // namespace gfx
