#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/pixel_memory.h"

namespace gfx {

using SurfacePixels = std::vector<Colour, PixelAllocator<Colour>>;

// A 32-bit picture: width * height pixels, rows top to bottom, each pixel a Colour.
struct Surface {
    int width = 0;
    int height = 0;
    SurfacePixels pixels;
};

// A surface of the given size filled with one colour; negative sizes give an empty surface.
Surface MakeSurface(int width, int height, Colour fill = kBlack);

inline Rect SurfaceBounds(const Surface& s) { return Rect{0, 0, s.width, s.height}; }

// Pixel access that refuses coordinates outside the surface.
Colour SurfacePixel(const Surface& s, int x, int y);  // kInvalidColour outside
void PutSurfacePixel(Surface& s, int x, int y, Colour c);

}  // namespace gfx
