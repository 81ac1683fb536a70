#pragma once
// Plain 8-bit RGB raster, top row first: what every drawing produces and the BMP writer takes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bitmaps {

struct Rgb8 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;  // width * height, row by row from the top

  Image() = default;
  Image(int w, int h, Rgb8 fill = {}) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  Rgb8& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  const Rgb8& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Copies `source` into `target` with its top-left corner at (x, y).
void Blit(const Image& source, Image& target, int x, int y);

}  // namespace bitmaps
