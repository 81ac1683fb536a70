#include "platform/gfx/blit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx/canvas.h"

namespace gfx {

using namespace detail;

namespace {

constexpr int64_t kFar = 1 << 30;

// Combines a row of destination pixels with as many source pixels.
void CombineRow(Colour* dst, const Colour* src, int count, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy: std::copy(src, src + count, dst); return;
        case RasterOp::SrcPaint:
            for (int i = 0; i < count; ++i) dst[i] |= src[i];
            return;
        case RasterOp::SrcAnd:
            for (int i = 0; i < count; ++i) dst[i] &= src[i];
            return;
        case RasterOp::SrcInvert:
            for (int i = 0; i < count; ++i) dst[i] ^= src[i];
            return;
    }
}

// A rectangle from 64-bit corners, pulled into int range (far beyond any surface).
Rect ClampedRect(int64_t left, int64_t top, int64_t width, int64_t height) {
    auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kFar, kFar)); };
    return Rect{clamp(left), clamp(top), clamp(left + width), clamp(top + height)};
}

}  // namespace

bool StretchCopy(Handle dst, int x, int y, int width, int height, Handle src, int srcX, int srcY, int srcWidth,
                 int srcHeight, RasterOp op) {
    auto to = CanvasOf(dst);
    auto from = CanvasOf(src);
    if (!to || !from || width < 1 || height < 1 || srcWidth < 1 || srcHeight < 1) return false;
    const Surface& source = *from->surface;
    Surface& target = *to->surface;
    const int64_t left = int64_t{srcX} + from->origin.x, top = int64_t{srcY} + from->origin.y;
    const Rect have = IntersectRects(ClampedRect(left, top, srcWidth, srcHeight), SurfaceBounds(source));
    const int64_t destLeft = int64_t{x} + to->origin.x, destTop = int64_t{y} + to->origin.y;
    const Rect area = IntersectRects(ClampedRect(destLeft, destTop, width, height), to->clip);
    if (RectIsEmpty(have) || RectIsEmpty(area)) return true;

    // The source column of each destination column; they grow with it, so the columns
    // whose source lies on the source surface are one run [first, end).
    auto sourceColumn = [&](int dx) { return left + (dx - destLeft) * srcWidth / width; };
    int first = area.left;
    while (first < area.right && sourceColumn(first) < have.left) ++first;
    int end = first;
    while (end < area.right && sourceColumn(end) < have.right) ++end;
    if (first == end) return true;
    const int count = end - first;
    const bool scaled = srcWidth != width;

    // A copy within one surface reads the pixels as they were before it: the source
    // block is taken first.
    std::vector<Colour> block;
    const Colour* rows = source.pixels.data();
    size_t stride = static_cast<size_t>(source.width);
    int rowsLeft = 0, rowsTop = 0;
    if (&source == &target) {
        stride = static_cast<size_t>(RectWidth(have));
        block.resize(stride * RectHeight(have));
        for (int sy = have.top; sy < have.bottom; ++sy) {
            const Colour* line = source.pixels.data() + static_cast<size_t>(sy) * source.width + have.left;
            std::copy(line, line + stride, block.data() + static_cast<size_t>(sy - have.top) * stride);
        }
        rows = block.data();
        rowsLeft = have.left;
        rowsTop = have.top;
    }
    // A scaled copy picks its source columns into one row first.
    std::vector<int> columns(scaled ? count : 0);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        columns[i] = static_cast<int>(sourceColumn(first + i)) - rowsLeft;
    std::vector<Colour> picked(columns.size());
    for (int dy = area.top; dy < area.bottom; ++dy) {
        const int64_t sy = top + (dy - destTop) * srcHeight / height;
        if (sy < have.top || sy >= have.bottom) continue;
        const Colour* row = rows + static_cast<size_t>(sy - rowsTop) * stride;
        const Colour* pixels = row + (sourceColumn(first) - rowsLeft);
        if (scaled) {
            for (int i = 0; i < count; ++i) picked[i] = row[columns[i]];
            pixels = picked.data();
        }
        CombineRow(target.pixels.data() + static_cast<size_t>(dy) * target.width + first, pixels, count, op);
    }
    return true;
}

bool BlockCopy(Handle dst, int x, int y, int width, int height, Handle src, int srcX, int srcY, RasterOp op) {
    return StretchCopy(dst, x, y, width, height, src, srcX, srcY, width, height, op);
}

}  // namespace gfx
