#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/gfx/surface.h"

namespace gfx {

// A 32-bit bitmap of the given size, black; kNoHandle for sizes below 1.
Handle CreateBitmap(int width, int height, Colour fill = kBlack);

// The bitmap's pixels (nullptr for a bad handle). Valid while the bitmap lives.
Surface* BitmapSurface(Handle bitmap);
Size BitmapSize(Handle bitmap);

}  // namespace gfx
