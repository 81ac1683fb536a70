#pragma once
// Reduction of a picture to at most 256 colours for an 8-bit bitmap.

#include <cstdint>
#include <vector>

#include "tools/bitmaps/image.h"

namespace bitmaps {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indices;  // top row first
  std::vector<Rgb8> palette;     // at most 256 entries; entry 0 is black
};

// Median-cut palette refined by a few rounds of nearest-colour averaging; black keeps entry 0
// exactly, so a black background stays black.
IndexedImage Quantise(const Image& image, int colours = 256);

}  // namespace bitmaps
