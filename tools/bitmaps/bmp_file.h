#pragma once
// Encoding of uncompressed Windows BMP files: 24 bits per pixel, or 8 bits per pixel with a
// colour table. Rows are stored bottom-up and padded to a multiple of 4 bytes.

#include <cstdint>
#include <vector>

#include "tools/bitmaps/image.h"

namespace bitmaps {

// A 24-bit BMP file of the image.
std::vector<uint8_t> EncodeBmp24(const Image& image);

// An 8-bit BMP file: `indices` holds one palette index per pixel, top row first;
// `palette` holds at most 256 colours (the table is written with 256 entries).
std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<Rgb8>& palette);

}  // namespace bitmaps
