/*
 * Creates surfaces and reads or writes single pixels with a bounds check on every access; pixels
 * are stored row by row, so (x, y) sits at index y * width + x.
 */
#include "platform/gfx/surface.h"

#include <cstddef>

namespace gfx {

Surface MakeSurface(int width, int height, Colour fill) {
    Surface s;
    if (width <= 0 || height <= 0) return s;
    s.width = width;
    s.height = height;
    // Both factors are widened to size_t before multiplying, so the count cannot overflow int.
    s.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    return s;
}

Colour SurfacePixel(const Surface& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return kInvalidColour;
    return s.pixels[static_cast<size_t>(y) * s.width + x];
}

void PutSurfacePixel(Surface& s, int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    s.pixels[static_cast<size_t>(y) * s.width + x] = c;
}

}  // namespace gfx
