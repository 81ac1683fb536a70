/*
 * Tests Quantise on two kinds of image. An image of four colours must map back exactly, with black
 * at palette index 0. A 64 by 64 ramp of 4096 distinct colours must fill all 256 entries and stay
 * within 24 per channel.
 */
#include "tools/bitmaps/palette_quantiser.h"

#include <gtest/gtest.h>

namespace bitmaps {
namespace {

TEST(PaletteQuantiser, KeepsFewColoursExactlyAndBlackAtZero) {
  // Pixels not set here stay black, so the image holds four colours; the checks on pixel 0 rely on
  // it being black.
  Image image(4, 2);
  const Rgb8 red = {200, 10, 10}, blue = {10, 10, 200}, grey = {90, 90, 90};
  image.At(1, 0) = red;
  image.At(2, 0) = blue;
  image.At(3, 1) = grey;
  const IndexedImage indexed = Quantise(image);
  EXPECT_EQ(indexed.palette[0], Rgb8{});
  ASSERT_LE(indexed.palette.size(), 256u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(indexed.palette[indexed.indices[size_t(i)]], image.pixels[size_t(i)]) << i;
  }
  EXPECT_EQ(indexed.indices[0], 0);
}

// A smooth ramp of many colours comes out close to the original everywhere.
TEST(PaletteQuantiser, ApproximatesManyColoursClosely) {
  Image image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.At(x, y) = {uint8_t(x * 4), uint8_t(y * 4), uint8_t(255 - x * 2)};
  const IndexedImage indexed = Quantise(image);
  ASSERT_EQ(indexed.palette.size(), 256u);
  int worst = 0;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb8 a = image.pixels[i], b = indexed.palette[indexed.indices[i]];
    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  EXPECT_LE(worst, 24);
}

}  // namespace
}  // namespace bitmaps
