/*
 * Checks the BMP encoder byte by byte. Header fields are read with U32 as little-endian 32-bit
 * values and compared with the expected sizes, offsets and bit depths. Pixel rows are compared at
 * their computed offsets. The tests cover the 24-bit layout, the 8-bit layout with its colour
 * table, and inputs that must throw.
 */
#include "tools/bitmaps/bmp_file.h"

#include <gtest/gtest.h>

namespace bitmaps {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A 3 by 2 image: rows of 9 bytes padded to 12, stored bottom row first, blue-green-red.
TEST(BmpFile, TwentyFourBitRowsAreBottomUpAndPadded) {
  Image image(3, 2);
  image.At(0, 0) = {1, 2, 3};
  image.At(2, 0) = {4, 5, 6};
  image.At(0, 1) = {7, 8, 9};
  const std::vector<uint8_t> bmp = EncodeBmp24(image);
  // 54 header bytes plus two rows of 12: three pixels take 9 bytes, padded to a multiple of 4.
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 18), 3u);
  EXPECT_EQ(U32(bmp, 22), 2u);
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(U32(bmp, 30), 0u);
  // Bottom row (y = 1) first.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 57)), (std::vector<uint8_t>{9, 8, 7}));
  // Offset 63 is the third pixel of the bottom row (54 + 9); it was never set, so it is black.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 63, bmp.begin() + 66)), (std::vector<uint8_t>{0, 0, 0}));
  // Top row: first and last pixel, then padding.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 66, bmp.begin() + 69)), (std::vector<uint8_t>{3, 2, 1}));
  // The top row starts at 54 + 12 = 66, so its third pixel is at 72.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 72, bmp.begin() + 75)), (std::vector<uint8_t>{6, 5, 4}));
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 75, bmp.end())), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(BmpFile, EightBitCarriesAFullColourTable) {
  const std::vector<uint8_t> indices = {0, 1, 2, 1, 1, 0, 2, 2, 0, 0};  // 5 by 2
  const std::vector<Rgb8> palette = {{0, 0, 0}, {10, 20, 30}, {200, 100, 50}};
  const std::vector<uint8_t> bmp = EncodeBmp8(5, 2, indices, palette);
  // Pixel data begins after 54 header bytes and 256 four-byte table entries, whatever the
  // palette's size.
  const size_t pixels = 54 + 256 * 4;
  ASSERT_EQ(bmp.size(), pixels + 2 * 8);
  EXPECT_EQ(U32(bmp, 10), pixels);
  EXPECT_EQ(bmp[28], 8);
  EXPECT_EQ(U32(bmp, 46), 256u);
  // Palette entry 1 lies at 54 + 4 and is stored as blue, green, red, then a zero byte.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 58, bmp.begin() + 62)), (std::vector<uint8_t>{30, 20, 10, 0}));
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 62, bmp.begin() + 66)), (std::vector<uint8_t>{50, 100, 200, 0}));
  EXPECT_EQ(U32(bmp, 54 + 4 * 255), 0u);  // unused entries are black
  // Bottom row first: indices 5 to 9 are {0, 2, 2, 0, 0}, padded from 5 bytes to 8.
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + pixels, bmp.begin() + pixels + 8)),
            (std::vector<uint8_t>{0, 2, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + pixels + 8, bmp.end())), (std::vector<uint8_t>{0, 1, 2, 1, 1, 0, 0, 0}));
}

TEST(BmpFile, RejectsWhatCannotBeEncoded) {
  EXPECT_THROW(EncodeBmp24(Image(0, 3)), std::invalid_argument);
  // Three indices for a 2 by 2 image, then 257 entries, more than an 8-bit table holds.
  EXPECT_THROW(EncodeBmp8(2, 2, {0, 0, 0}, {{}}), std::invalid_argument);
  EXPECT_THROW(EncodeBmp8(1, 1, {0}, std::vector<Rgb8>(257)), std::invalid_argument);
}

}  // namespace
}  // namespace bitmaps
