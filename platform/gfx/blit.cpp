#include "platform/gfx/blit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx/canvas.h"

namespace gfx {

using namespace detail;

namespace {

constexpr int64_t kFar = 1 << 30;

Colour Combine(Colour dst, Colour src, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy: return src;
        case RasterOp::SrcPaint: return dst | src;
        case RasterOp::SrcAnd: return dst & src;
        case RasterOp::SrcInvert: return dst ^ src;
    }
    return dst;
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
    // Read the source block (as far as it lies on the source surface) first, so that a
    // copy within one surface sees the pixels as they were before the copy.
    const Surface& source = *from->surface;
    const int64_t left = int64_t{srcX} + from->origin.x, top = int64_t{srcY} + from->origin.y;
    const Rect have = IntersectRects(ClampedRect(left, top, srcWidth, srcHeight), SurfaceBounds(source));
    std::vector<Colour> block(static_cast<size_t>(RectWidth(have)) * RectHeight(have));
    for (int sy = have.top; sy < have.bottom; ++sy)
        for (int sx = have.left; sx < have.right; ++sx)
            block[static_cast<size_t>(sy - have.top) * RectWidth(have) + (sx - have.left)] = SurfacePixel(source, sx, sy);

    Surface& target = *to->surface;
    const int64_t destLeft = int64_t{x} + to->origin.x, destTop = int64_t{y} + to->origin.y;
    const Rect area = IntersectRects(ClampedRect(destLeft, destTop, width, height), to->clip);
    for (int dy = area.top; dy < area.bottom; ++dy) {
        int64_t sy = top + (dy - destTop) * srcHeight / height;
        if (sy < have.top || sy >= have.bottom) continue;
        for (int dx = area.left; dx < area.right; ++dx) {
            int64_t sx = left + (dx - destLeft) * srcWidth / width;
            if (sx < have.left || sx >= have.right) continue;
            Colour s = block[static_cast<size_t>(sy - have.top) * RectWidth(have) + static_cast<size_t>(sx - have.left)];
            Colour& d = target.pixels[static_cast<size_t>(dy) * target.width + dx];
            d = Combine(d, s, op);
        }
    }
    return true;
}

bool BlockCopy(Handle dst, int x, int y, int width, int height, Handle src, int srcX, int srcY, RasterOp op) {
    return StretchCopy(dst, x, y, width, height, src, srcX, srcY, width, height, op);
}

}  // namespace gfx
