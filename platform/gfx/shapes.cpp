/*
 * Draws points, lines, rectangles, ellipses and polygons through a device context in logical
 * coordinates. Each call looks up the context (DcOf, CanvasOf) and returns false or an empty
 * result when that fails. It then draws with the pen and brush copies held in the context's
 * record. Outlines walk their segments with WalkLine; fills go through the canvas's box and span
 * fills.
 */
#include "platform/gfx/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gfx/canvas.h"

namespace gfx {

using namespace detail;

namespace {

// Bresenham's walk from (x0, y0) towards (x1, y1), the end point excluded.
template <class Visit>
void WalkLine(int x0, int y0, int x1, int y1, Visit visit) {
    // dy is kept negative so that err tracks both axes at once. From (0, 0) to (3, 1) this visits
    // (0, 0), (1, 0) and (2, 1), then stops on reaching (3, 1) without visiting it.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        visit(x0, y0);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void StrokeLine(const Canvas& c, const PenData& pen, Point from, Point to) {
    if (pen.isNull) return;
    WalkLine(from.x, from.y, to.x, to.y, [&](int x, int y) { c.Stamp(x, y, pen); });
}

void StrokeClosed(const Canvas& c, const PenData& pen, std::span<const Point> points) {
    // Each point joins the next and the last joins the first. A lone point makes a zero-length
    // segment that visits nothing, hence the explicit stamp.
    for (size_t i = 0; i < points.size(); ++i) StrokeLine(c, pen, points[i], points[(i + 1) % points.size()]);
    if (points.size() == 1) c.Stamp(points[0].x, points[0].y, pen);
}

Rect Normalised(const Rect& r) {
    return Rect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

// Columns [first, end) of the box's inscribed ellipse on row y: the pixels whose
// centres lie inside the ellipse. Integer test, scaled by 2 to keep pixel centres whole.
struct Span {
    int first = 0;
    int end = 0;
    bool Contains(int x) const { return x >= first && x < end; }
};

Span EllipseRow(const Rect& box, int y) {
    int64_t w = box.right - box.left, h = box.bottom - box.top;
    // u and v are twice the offsets of a pixel centre from the box centre. A pixel is inside when
    // u²h² + v²w² ≤ w²h², computed in 64 bits because products of four sizes can exceed int.
    int64_t v = 2 * static_cast<int64_t>(y) + 1 - (box.top + box.bottom);
    int64_t limit = w * w * h * h - v * v * w * w;  // u^2 * h^2 must not exceed this
    if (limit < 0) return {};
    // The leftmost inside pixel; the span is symmetric about the box centre.
    Span s{box.right, box.left};
    // For box (0, 0, 4, 4) and row 0: v = -3 and limit = 112. x = 0 gives 144 and fails, x = 1
    // gives 16, so the span is [1, 3).
    for (int x = box.left; x < box.right; ++x) {
        int64_t u = 2 * static_cast<int64_t>(x) + 1 - (box.left + box.right);
        if (u * u * h * h <= limit) {
            s.first = x;
            s.end = box.left + box.right - x;
            break;
        }
    }
    if (s.first >= s.end) return {};
    return s;
}

}  // namespace

Colour SetPixel(Handle dc, int x, int y, Colour c) {
    auto canvas = CanvasOf(dc);
    if (!canvas || !canvas->Visible(x, y)) return kInvalidColour;
    canvas->Plot(x, y, c);
    return c;
}

Colour GetPixel(Handle dc, int x, int y) {
    auto canvas = CanvasOf(dc);
    if (!canvas || !canvas->Visible(x, y)) return kInvalidColour;
    return SurfacePixel(*canvas->surface, x + canvas->origin.x, y + canvas->origin.y);
}

Point MoveTo(Handle dc, int x, int y) {
    DcData* d = DcOf(dc);
    if (!d) return Point{};
    Point previous = d->position;
    d->position = Point{x, y};
    return previous;
}

Point CurrentPosition(Handle dc) {
    DcData* d = DcOf(dc);
    return d ? d->position : Point{};
}

bool LineTo(Handle dc, int x, int y) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas) return false;
    // The end pixel is not drawn. The position moves there, so a following LineTo continues the
    // path and stamps the joint only once.
    StrokeLine(*canvas, d->penData, d->position, Point{x, y});
    d->position = Point{x, y};
    return true;
}

bool Polyline(Handle dc, std::span<const Point> points) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas) return false;
    // Fewer than two points draw nothing; the current position is neither used nor moved.
    for (size_t i = 1; i < points.size(); ++i) StrokeLine(*canvas, d->penData, points[i - 1], points[i]);
    return true;
}

bool DrawRectangle(Handle dc, const Rect& box) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas) return false;
    Rect r = Normalised(box);
    if (RectIsEmpty(r)) return true;
    const PenData& pen = d->penData;
    if (!d->brushData.isNull) {
        // With a pen, the fill is inset one pixel on each side and the border is left to the
        // outline. With the null pen, the fill covers the whole box.
        Rect inner = pen.isNull ? r : Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        canvas->FillBox(inner, d->brushData.colour);
    }
    // Right and bottom are exclusive, so the outline runs through the last covered pixels: (0, 0,
    // 4, 3) gives corners (0, 0), (3, 0), (3, 2) and (0, 2).
    const Point corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    StrokeClosed(*canvas, pen, corners);
    return true;
}

bool FillRect(Handle dc, const Rect& box, Handle brush) {
    auto canvas = CanvasOf(dc);
    auto* b = Find<BrushData>(brush);
    // Returns false when the handle is not a live brush, even if it is a valid pen. The null brush
    // succeeds without drawing.
    if (!canvas || !b) return false;
    if (!b->isNull) canvas->FillBox(Normalised(box), b->colour);
    return true;
}

bool FrameRect(Handle dc, const Rect& box, Handle brush) {
    auto canvas = CanvasOf(dc);
    auto* b = Find<BrushData>(brush);
    if (!canvas || !b) return false;
    Rect r = Normalised(box);
    if (b->isNull || RectIsEmpty(r)) return true;
    // Four one-pixel strips in the brush colour, overlapping at the corners; the context's pen
    // plays no part.
    canvas->FillBox(Rect{r.left, r.top, r.right, r.top + 1}, b->colour);
    canvas->FillBox(Rect{r.left, r.bottom - 1, r.right, r.bottom}, b->colour);
    canvas->FillBox(Rect{r.left, r.top, r.left + 1, r.bottom}, b->colour);
    canvas->FillBox(Rect{r.right - 1, r.top, r.right, r.bottom}, b->colour);
    return true;
}

bool InvertRect(Handle dc, const Rect& box) {
    auto canvas = CanvasOf(dc);
    if (!canvas) return false;
    // The box is normalised, moved into device pixels and then clipped, so the loop can write the
    // surface directly.
    Rect r = IntersectRects(OffsetRect(Normalised(box), canvas->origin.x, canvas->origin.y), canvas->clip);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            Colour& p = canvas->surface->pixels[static_cast<size_t>(y) * canvas->surface->width + x];
            // Inverts red, green and blue and clears the unused fourth byte: 0x00FF0000 becomes
            // 0x0000FFFF.
            p = ~p & 0x00FFFFFFu;
        }
    return true;
}

bool DrawEllipse(Handle dc, const Rect& box) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas) return false;
    Rect r = Normalised(box);
    if (RectIsEmpty(r)) return true;
    const PenData& pen = d->penData;
    const BrushData& brush = d->brushData;
    // A pixel belongs to the outline when it is inside and a pixel up to the pen
    // width away along a row or column is outside; the rest of the inside is filled.
    // Rows are convex, so each row is outline, filled middle, outline.
    int w = pen.isNull ? 0 : std::max(pen.width, 1);
    for (int y = std::max(r.top, canvas->clip.top - canvas->origin.y);
         y < std::min(r.bottom, canvas->clip.bottom - canvas->origin.y); ++y) {
        Span s = EllipseRow(r, y);
        if (s.first >= s.end) continue;
        if (w == 0) {
            if (!brush.isNull) canvas->FillSpan(y, s.first, s.end, brush.colour);
            continue;
        }
        const Span above = EllipseRow(r, y - w), below = EllipseRow(r, y + w);
        // The middle starts at least w in from this row's edge and inside the rows w above and
        // below, so the outline is w thick on curved and flat parts alike. A neighbour row outside
        // the ellipse gives an empty span, which leaves no middle and makes this row all pen.
        const int middleFirst = std::max({s.first + w, above.first, below.first});
        const int middleEnd = std::max(middleFirst, std::min({s.end - w, above.end, below.end}));
        if (middleFirst >= s.end) {
            canvas->FillSpan(y, s.first, s.end, pen.colour);
            continue;
        }
        canvas->FillSpan(y, s.first, middleFirst, pen.colour);
        if (!brush.isNull) canvas->FillSpan(y, middleFirst, middleEnd, brush.colour);
        canvas->FillSpan(y, middleEnd, s.end, pen.colour);
    }
    return true;
}

bool DrawPolygon(Handle dc, std::span<const Point> points) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas) return false;
    if (points.empty()) return true;
    if (!d->brushData.isNull && points.size() >= 3) {
        // Scan lines through pixel centres; a pixel is filled when its centre lies
        // between an odd and the next even crossing (left inclusive, right exclusive).
        int top = points[0].y, bottom = points[0].y;
        for (Point p : points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        top = std::max(top, canvas->clip.top - canvas->origin.y);
        bottom = std::min(bottom, canvas->clip.bottom - canvas->origin.y);
        std::vector<double> crossings;
        for (int y = top; y < bottom; ++y) {
            double yc = y + 0.5;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                Point a = points[i], b = points[(i + 1) % points.size()];
                // Scan lines run through y + 0.5 and vertices have whole y, so no scan line passes
                // through a vertex and crossings come in pairs; horizontal edges add none.
                if (a.y == b.y) continue;
                if (a.y > b.y) std::swap(a, b);
                if (yc < a.y || yc >= b.y) continue;
                crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // First pixel whose centre is at or right of the crossing: ceil(c - 0.5).
                int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
                int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
                canvas->FillSpan(y, x0, x1, d->brushData.colour);
            }
        }
    }
    // Drawn after the fill, so the pen covers the edge pixels. A polygon of one or two points gets
    // only this outline.
    StrokeClosed(*canvas, d->penData, points);
    return true;
}

}  // namespace gfx
