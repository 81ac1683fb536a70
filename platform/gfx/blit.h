#pragma once
#include "platform/gfx/handle.h"

namespace gfx {

// How a copied source pixel combines with the destination pixel.
enum class RasterOp {
    SrcCopy,    // destination = source
    SrcPaint,   // destination OR source
    SrcAnd,     // destination AND source
    SrcInvert,  // destination XOR source
};
inline constexpr RasterOp SRCCOPY = RasterOp::SrcCopy;
inline constexpr RasterOp SRCPAINT = RasterOp::SrcPaint;
inline constexpr RasterOp SRCAND = RasterOp::SrcAnd;
inline constexpr RasterOp SRCINVERT = RasterOp::SrcInvert;

// Copies the width x height block at (srcX, srcY) of the source DC to (x, y) of the
// destination DC (both logical coordinates). Source and destination may be the same
// DC and may overlap. Pixels whose source lies outside the source surface are left
// alone; the destination is clipped as any drawing is. False on a bad DC, a DC
// without a surface, or a size below 1.
bool BlockCopy(Handle dst, int x, int y, int width, int height, Handle src, int srcX, int srcY, RasterOp op);

// Like BlockCopy, scaling the srcWidth x srcHeight block to width x height by picking
// the nearest source pixel: destination column i takes source column srcX + i * srcWidth / width.
bool StretchCopy(Handle dst, int x, int y, int width, int height, Handle src, int srcX, int srcY, int srcWidth,
                 int srcHeight, RasterOp op);

}  // namespace gfx
