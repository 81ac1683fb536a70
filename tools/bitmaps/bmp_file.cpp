/*
 * Encodes images as uncompressed BMP files with the 40-byte information header, either 24 bits per
 * pixel or 8 bits with a full 256-entry palette. Both encoders write the same little-endian
 * headers, then the pixel rows from the bottom row up, each row padded to a multiple of four
 * bytes.
 */
#include "tools/bitmaps/bmp_file.h"

#include <stdexcept>

namespace bitmaps {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kPaletteEntries = 256;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Rounds a row's bits up to whole 32-bit words: 5 pixels at 24 bits take 120 bits, so 16 bytes
// with one of padding; at 8 bits they take 8 bytes with three of padding.
int PaddedRowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

std::vector<uint8_t> Headers(int width, int height, int bitsPerPixel, int paletteEntries) {
  // Pixels start after both headers and the palette: byte 54 with no palette, byte 1078 with 256
  // entries.
  const uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + 4 * paletteEntries;
  const uint32_t pixelBytes = uint32_t(PaddedRowBytes(width, bitsPerPixel)) * uint32_t(height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutU32(out, pixelOffset + pixelBytes);
  PutU32(out, 0);  // reserved
  PutU32(out, pixelOffset);
  PutU32(out, kInfoHeaderBytes);
  PutU32(out, uint32_t(width));
  PutU32(out, uint32_t(height));  // positive: rows bottom-up
  PutU16(out, 1);                 // planes
  PutU16(out, uint32_t(bitsPerPixel));
  PutU32(out, 0);  // uncompressed
  PutU32(out, pixelBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, uint32_t(paletteEntries));
  PutU32(out, 0);  // all colours important
  return out;
}

void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("bitmap size must be positive");
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Image& image) {
  CheckSize(image.width, image.height);
  std::vector<uint8_t> out = Headers(image.width, image.height, 24, 0);
  const int padding = PaddedRowBytes(image.width, 24) - image.width * 3;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb8 p = image.At(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    out.insert(out.end(), size_t(padding), 0);
  }
  return out;
}

std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<Rgb8>& palette) {
  CheckSize(width, height);
  if (indices.size() != size_t(width) * size_t(height))
    throw std::invalid_argument("index count does not match the bitmap size");
  if (palette.size() > kPaletteEntries) throw std::invalid_argument("more than 256 palette colours");
  std::vector<uint8_t> out = Headers(width, height, 8, kPaletteEntries);
  // Unused palette slots are filled with Rgb8{}, so the palette is always 1024 bytes and matches
  // the offset in the header; each entry is stored blue, green, red, then a zero byte.
  for (int i = 0; i < kPaletteEntries; ++i) {
    const Rgb8 c = i < int(palette.size()) ? palette[size_t(i)] : Rgb8{};
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  const int padding = PaddedRowBytes(width, 8) - width;
  for (int y = height - 1; y >= 0; --y) {
    // Indices are stored top row first, so row y starts at y * width while the file takes rows
    // from the bottom.
    const auto row = indices.begin() + ptrdiff_t(y) * width;
    out.insert(out.end(), row, row + width);
    out.insert(out.end(), size_t(padding), 0);
  }
  return out;
}

}  // namespace bitmaps
