#pragma once
// BMP files: the bitmap assets are stored and embedded in this format.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/surface.h"

namespace gfx {

struct BmpImage {
    Surface surface;
    std::vector<Colour> palette;  // the colour table of a 1, 4 or 8 bit image
    int bitsPerPixel = 0;         // as stored in the file
};

// Uncompressed BMP of 1, 4, 8, 16, 24 or 32 bits per pixel (16 and 32 also with
// bit masks), bottom-up or top-down. nullopt for anything malformed or truncated.
std::optional<BmpImage> DecodeBmp(std::span<const uint8_t> bytes);

// An 8-bit BMP with the given colour table (every pixel must be one of its colours,
// at most 256), or a 24-bit BMP when the palette is empty. Empty on failure.
std::vector<uint8_t> EncodeBmp(const Surface& surface, const std::vector<Colour>& palette = {});

}  // namespace gfx
