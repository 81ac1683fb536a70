#pragma once
// Just enough of a BMP reader to check the embedded assets: the headers, the colour table and
// pixels of uncompressed 8 and 24 bit images.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct BmpPixel {
  int r = 0;
  int g = 0;
  int b = 0;
  int Luminance() const { return (299 * r + 587 * g + 114 * b) / 1000; }
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
};

struct BmpView {
  int width = 0;
  int height = 0;  // always positive: bottom-up files only
  int bitsPerPixel = 0;
  std::vector<BmpPixel> palette;
  std::span<const uint8_t> bytes;
  uint32_t pixelOffset = 0;

  int RowBytes() const { return ((width * bitsPerPixel + 31) / 32) * 4; }
  // Palette index of an 8-bit image at (x, y), y counted from the top.
  int IndexAt(int x, int y) const { return bytes[pixelOffset + size_t(height - 1 - y) * RowBytes() + size_t(x)]; }
  BmpPixel At(int x, int y) const {
    if (bitsPerPixel == 8) return palette[size_t(IndexAt(x, y))];
    const size_t at = pixelOffset + size_t(height - 1 - y) * RowBytes() + size_t(x) * 3;
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
};

inline uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
inline uint16_t ReadU16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Nothing when the bytes are not a complete, uncompressed, bottom-up 8 or 24 bit BMP.
inline std::optional<BmpView> ReadBmp(std::span<const uint8_t> bytes) {
  constexpr size_t kHeaders = 14 + 40;
  if (bytes.size() < kHeaders || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  if (ReadU32(bytes, 2) != bytes.size() || ReadU32(bytes, 14) != 40) return std::nullopt;
  BmpView view;
  view.width = int32_t(ReadU32(bytes, 18));
  view.height = int32_t(ReadU32(bytes, 22));
  view.bitsPerPixel = ReadU16(bytes, 28);
  view.pixelOffset = ReadU32(bytes, 10);
  view.bytes = bytes;
  if (view.width <= 0 || view.height <= 0 || ReadU16(bytes, 26) != 1 || ReadU32(bytes, 30) != 0) return std::nullopt;
  if (view.bitsPerPixel != 8 && view.bitsPerPixel != 24) return std::nullopt;
  if (view.bitsPerPixel == 8) {
    const uint32_t used = ReadU32(bytes, 46);
    const size_t entries = used == 0 ? 256 : used;
    if (entries > 256 || kHeaders + 4 * entries > view.pixelOffset) return std::nullopt;
    for (size_t i = 0; i < entries; ++i) {
      const size_t at = kHeaders + 4 * i;
      view.palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  if (size_t(view.pixelOffset) + size_t(view.RowBytes()) * size_t(view.height) != bytes.size()) return std::nullopt;
  if (view.bitsPerPixel == 8)
    for (int y = 0; y < view.height; ++y)
      for (int x = 0; x < view.width; ++x)
        if (size_t(view.IndexAt(x, y)) >= view.palette.size()) return std::nullopt;
  return view;
}
