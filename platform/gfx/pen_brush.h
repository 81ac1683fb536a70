#pragma once
#include "platform/gfx/colour.h"
#include "platform/gfx/handle.h"

namespace gfx {

// A solid pen; widths below 1 draw 1 pixel wide. The null pen is Stock::NullPen.
Handle CreatePen(int widthPx, Colour colour);

// A solid brush. The hollow brush is Stock::NullBrush.
Handle CreateBrush(Colour colour);

}  // namespace gfx
