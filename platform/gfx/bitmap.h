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

// A bitmap from BMP bytes (embedded assets) or a BMP file; kNoHandle if unreadable.
Handle LoadBitmapFromMemory(const void* data, size_t size);
Handle LoadBitmapFromFile(const std::string& path);

// The colour table of a bitmap loaded from an indexed (1, 4 or 8 bit) image, else empty.
std::vector<Colour> BitmapPalette(Handle bitmap);
// Bits per pixel of the image the bitmap was loaded from; 32 for created ones, 0 if bad.
int BitmapSourceBitsPerPixel(Handle bitmap);

// The bitmap's pixels (nullptr for a bad handle). Valid while the bitmap lives.
Surface* BitmapSurface(Handle bitmap);
Size BitmapSize(Handle bitmap);

}  // namespace gfx
