/*
 * Writes pixels for the drawing primitives. CanvasOf builds a Canvas from a DC: the selected
 * bitmap's surface, a clip made of the surface bounds cut down by any DC clip, and the DC origin.
 * Every write adds the origin to logical coordinates and drops anything outside the clip.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cstddef>

namespace gfx::detail {

bool Canvas::Visible(int x, int y) const { return RectContains(clip, Point{x + origin.x, y + origin.y}); }

void Canvas::Plot(int x, int y, Colour c) const {
    int dx = x + origin.x, dy = y + origin.y;
    if (!RectContains(clip, Point{dx, dy})) return;
    // Indexing needs no bounds check because CanvasOf keeps clip inside the surface.
    surface->pixels[static_cast<size_t>(dy) * surface->width + dx] = c;
}

void Canvas::FillSpan(int y, int x0, int x1, Colour c) const {
    int dy = y + origin.y;
    if (dy < clip.top || dy >= clip.bottom) return;
    int from = std::max(x0 + origin.x, clip.left);
    // Both x1 and clip.right are exclusive, so from >= to means nothing is visible.
    int to = std::min(x1 + origin.x, clip.right);
    if (from >= to) return;
    Colour* row = surface->pixels.data() + static_cast<size_t>(dy) * surface->width;
    std::fill(row + from, row + to, c);
}

void Canvas::FillBox(const Rect& logical, Colour c) const {
    Rect r = IntersectRects(OffsetRect(logical, origin.x, origin.y), clip);
    for (int y = r.top; y < r.bottom; ++y) {
        Colour* row = surface->pixels.data() + static_cast<size_t>(y) * surface->width;
        std::fill(row + r.left, row + r.right, c);
    }
}

void Canvas::Stamp(int x, int y, const PenData& pen) const {
    if (pen.isNull) return;
    if (pen.width <= 1) {
        Plot(x, y, pen.colour);
        return;
    }
    // Centred on the point; even widths lean right and down.
    int lead = (pen.width - 1) / 2;
    // Example: width 4 gives lead 1, so the square covers x - 1 through x + 2.
    FillBox(Rect{x - lead, y - lead, x - lead + pen.width, y - lead + pen.width}, pen.colour);
}

DcData* DcOf(Handle dc) { return Find<DcData>(dc); }

std::optional<Canvas> CanvasOf(Handle dc) {
    DcData* d = DcOf(dc);
    if (!d || !d->target) return std::nullopt;
    Canvas c;
    c.surface = &d->target->surface;
    c.clip = SurfaceBounds(*c.surface);
    // Intersecting with the surface bounds keeps a DC clip that reaches past the surface from
    // letting writes go out of range.
    if (d->clip) c.clip = IntersectRects(c.clip, *d->clip);
    c.origin = d->origin;
    return c;
}

}  // namespace gfx::detail
