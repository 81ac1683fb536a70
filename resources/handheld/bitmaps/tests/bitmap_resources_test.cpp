/*
 * Checks the embedded bitmap resources. Each handheld bitmap is a 24-bit BMP of its listed size,
 * and the test's own reader agrees with the platform decoder pixel by pixel. Unknown ids give
 * empty spans. The images also keep what drawing relies on: the order of the twilight columns,
 * black around bodies that are ORed onto the sky, a pure black-and-white tree mask that matches
 * both tree images, and the extension library's strip of ten pictures.
 */
#include <gtest/gtest.h>

#include "platform/gfx/bmp_codec.h"
#include "resources/extlib/bitmaps/nx_bitmap_resources.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"
#include "resources/handheld/bitmaps/tests/bmp_reader.h"

namespace {

struct ExpectedBitmap {
  int id;
  int width;
  int height;
};

// Id, width and height of each handheld bitmap; the first two tests loop over this table.
constexpr ExpectedBitmap kHandheldBitmaps[] = {
    {kBitmapCommandBar, 80, 16},  {kBitmapWorldMap, 164, 116}, {kBitmapOrreryEarth, 7, 7},
    {kBitmapTreeMask, 14, 28},    {kBitmapTreeColour, 14, 28}, {kBitmapTwilight, 5, 320},
    {kBitmapBanner, 240, 41},     {kBitmapMoon, 80, 80},       {kBitmapSun, 19, 19},
    {kBitmapMars, 7, 7},          {kBitmapMercury, 5, 5},      {kBitmapVenus, 9, 9},
    {kBitmapJupiter, 11, 10},     {kBitmapSaturn, 10, 10},     {kBitmapUranus, 9, 9},
    {kBitmapNeptune, 7, 7},       {kBitmapPluto, 5, 5},        {kBitmapTreePlain, 14, 28},
};

// An unreadable resource records a non-fatal failure and yields a default view.
BmpView Load(int id) {
  const auto view = ReadBmp(BitmapResource(id));
  if (!view) ADD_FAILURE() << "bitmap " << id << " is not a readable BMP";
  return view.value_or(BmpView{});
}

TEST(BitmapResources, EveryBitmapIsA24BitBmpOfItsSize) {
  for (const ExpectedBitmap& expected : kHandheldBitmaps) {
    SCOPED_TRACE(expected.id);
    const auto view = ReadBmp(BitmapResource(expected.id));
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->width, expected.width);
    EXPECT_EQ(view->height, expected.height);
    EXPECT_EQ(view->bitsPerPixel, 24);
  }
}

// The platform's decoder, which loads the bitmaps at run time, sees the same pixels.
TEST(BitmapResources, PlatformDecoderReadsEveryBitmap) {
  std::vector<std::span<const uint8_t>> all;
  for (const ExpectedBitmap& expected : kHandheldBitmaps) all.push_back(BitmapResource(expected.id));
  // The extension library's strip goes through the same pixel comparison as the handheld bitmaps.
  all.push_back(NxBitmapResource(kNxBitmapBodyPictures));
  for (const auto bytes : all) {
    const auto view = ReadBmp(bytes);
    const auto decoded = gfx::DecodeBmp(bytes);
    ASSERT_TRUE(view.has_value() && decoded.has_value());
    ASSERT_EQ(decoded->surface.width, view->width);
    ASSERT_EQ(decoded->surface.height, view->height);
    EXPECT_EQ(decoded->bitsPerPixel, view->bitsPerPixel);
    for (int y = 0; y < view->height; ++y)
      for (int x = 0; x < view->width; ++x) {
        const BmpPixel p = view->At(x, y);
        // The first pixel where reader and decoder differ stops the test and reports its
        // coordinates.
        ASSERT_EQ(gfx::SurfacePixel(decoded->surface, x, y), gfx::Rgb(p.r, p.g, p.b)) << x << "," << y;
      }
  }
}

TEST(BitmapResources, UnknownNumbersGiveNothing) {
  // kNxBitmapBodyPictures is an extension-library id and kBitmapTwilight and kBitmapMoon are
  // handheld ids, so each look-up must reject the other's numbers.
  for (int id : {0, -1, 127, 160, 221, kNxBitmapBodyPictures, 32781}) {
    EXPECT_TRUE(BitmapResource(id).empty()) << id;
  }
  for (int id : {0, kBitmapTwilight, kBitmapMoon, 780}) {
    EXPECT_TRUE(NxBitmapResource(id).empty()) << id;
  }
}

// The sky view picks column 0 for a high Sun, then 1, 2, 4 and 3 as the Sun sinks.
TEST(BitmapResources, TwilightColumnsRunFromDayBlueToNight) {
  const BmpView sky = Load(kBitmapTwilight);
  auto meanLuminance = [&](int column) {
    int sum = 0;
    for (int y = 0; y < sky.height; ++y) sum += sky.At(column, y).Luminance();
    return sum / sky.height;
  };
  // Mean luminance must fall strictly along this order, so column 4 must be darker than column 2,
  // and column 3 darker than column 4.
  const int order[] = {0, 1, 2, 4, 3};
  for (int i = 1; i < 5; ++i) {
    EXPECT_LT(meanLuminance(order[i]), meanLuminance(order[i - 1])) << "column " << order[i];
  }
  for (int y = 0; y < sky.height; ++y) {
    const BmpPixel day = sky.At(0, y);
    EXPECT_GT(day.b, day.r) << "daylight row " << y;
    EXPECT_GT(day.Luminance(), 80) << "daylight row " << y;
    const BmpPixel night = sky.At(3, y);
    EXPECT_LT(night.Luminance(), 40) << "night row " << y;
    EXPECT_GE(night.b, night.r) << "night row " << y;
  }
}

// Sun and planets are ORed onto the sky: black around the body leaves the sky as it is.
TEST(BitmapResources, BodyImagesAreBodiesOnBlack) {
  for (int id : {kBitmapSun, kBitmapMercury, kBitmapVenus, kBitmapMars, kBitmapJupiter, kBitmapSaturn,
                 kBitmapUranus, kBitmapNeptune, kBitmapPluto, kBitmapMoon, kBitmapOrreryEarth}) {
    SCOPED_TRACE(id);
    const BmpView image = Load(id);
    const int w = image.width, h = image.height;
    // Black corners leave the sky unchanged when the image is ORed on; a bright centre makes the
    // body show.
    EXPECT_TRUE(image.At(0, 0).IsBlack());
    EXPECT_TRUE(image.At(w - 1, 0).IsBlack());
    EXPECT_TRUE(image.At(0, h - 1).IsBlack());
    EXPECT_TRUE(image.At(w - 1, h - 1).IsBlack());
    EXPECT_GT(image.At(w / 2, h / 2).Luminance(), 60);
  }
}

// The Moon image is stretched over the Moon's disc, so the disc reaches all four edges.
TEST(BitmapResources, MoonDiscFillsItsSquare) {
  const BmpView moon = Load(kBitmapMoon);
  EXPECT_FALSE(moon.At(40, 0).IsBlack());
  EXPECT_FALSE(moon.At(40, 79).IsBlack());
  EXPECT_FALSE(moon.At(0, 40).IsBlack());
  EXPECT_FALSE(moon.At(79, 40).IsBlack());
}

// The mask is ANDed onto the sky and the image ORed after it: the mask must be pure white
// (keep) or pure black (clear), and the images black wherever the mask keeps the sky.
TEST(BitmapResources, TreeMaskAndImagesAgree) {
  const BmpView mask = Load(kBitmapTreeMask);
  int treePixels = 0;
  for (int id : {kBitmapTreeColour, kBitmapTreePlain}) {
    SCOPED_TRACE(id);
    const BmpView tree = Load(id);
    // Reset for each image, so the range checks below see the count for the last image; the count
    // comes from the mask, which both images share.
    treePixels = 0;
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x) {
        const BmpPixel m = mask.At(x, y);
        const bool keep = m.r == 255 && m.g == 255 && m.b == 255;
        ASSERT_TRUE(keep || m.IsBlack()) << x << "," << y;
        if (keep) {
          EXPECT_TRUE(tree.At(x, y).IsBlack()) << x << "," << y;
        } else {
          ++treePixels;
          EXPECT_FALSE(tree.At(x, y).IsBlack()) << x << "," << y;
        }
      }
  }
  // Of the 14 by 28 = 392 mask pixels, strictly between 98 and 294 must be tree.
  EXPECT_GT(treePixels, 14 * 28 / 4);
  EXPECT_LT(treePixels, 14 * 28 * 3 / 4);
}

TEST(BitmapResources, NxStripHoldsTenPicturesWithAColourTable) {
  const auto strip = ReadBmp(NxBitmapResource(kNxBitmapBodyPictures));
  ASSERT_TRUE(strip.has_value());
  EXPECT_EQ(strip->width, 80);
  EXPECT_EQ(strip->height, 800);
  EXPECT_EQ(strip->bitsPerPixel, 8);
  EXPECT_EQ(strip->palette.size(), 256u);
  for (int body = 0; body < 10; ++body) {
    SCOPED_TRACE(body);
    // Body n occupies rows 80n to 80n + 79; its top-left and bottom-right corners must be black
    // and its centre bright.
    const int top = 80 * body;
    EXPECT_TRUE(strip->At(0, top).IsBlack());
    EXPECT_TRUE(strip->At(79, top + 79).IsBlack());
    EXPECT_GT(strip->At(40, top + 40).Luminance(), 60);
  }
  // Rows are counted from the top: the Sun comes first, yellow; Neptune (7) is blue.
  const BmpPixel sun = strip->At(40, 40);
  EXPECT_GT(sun.r, sun.b + 20);
  const BmpPixel neptune = strip->At(40, 7 * 80 + 40);
  EXPECT_GT(neptune.b, neptune.r + 40);
}

}  // namespace
