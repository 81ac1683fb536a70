/*
 * Maps colours to a brightness in red alone and applies that in place to a surface area, which is
 * clipped to the surface first and rewritten row by row.
 */
#include "platform/gfx/red_shades.h"

#include <algorithm>

namespace gfx {

namespace {
constexpr int kGreenBlueShare = 4;  // green plus blue count a quarter
}

Colour RedShadeOf(Colour colour) {
  // Integer division: (0, 200, 200) gives 100, so red 100; white gives 127, so red stays 255.
  const int greenBlue = (GreenOf(colour) + BlueOf(colour)) / kGreenBlueShare;
  return Rgb(std::max(RedOf(colour), greenBlue), 0, 0);
}

void MapToRedShades(Surface& surface, const Rect& area) {
  const Rect clipped = IntersectRects(area, SurfaceBounds(surface));
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    Colour* row = surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
    for (int x = clipped.left; x < clipped.right; ++x) row[x] = RedShadeOf(row[x]);
  }
}

void MapToRedShades(Surface& surface) { MapToRedShades(surface, SurfaceBounds(surface)); }

}  // namespace gfx
