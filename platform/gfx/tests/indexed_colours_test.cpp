#include "platform/gfx/indexed_colours.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gfx;

namespace {

TEST(IndexColours, PaletteInOrderOfFirstAppearanceWithAnIndexPerPixel) {
    const Colour red = Rgb(255, 0, 0), black = kBlack, white = kWhite;
    // The unused fourth byte is no part of the colour: 0xAB000000 | white is white.
    const std::vector<Colour> pixels = {red, red, black, white, 0xAB000000u | white, red, black};
    const auto indexed = IndexColours(pixels);
    ASSERT_TRUE(indexed.has_value());
    EXPECT_EQ(indexed->palette, (std::vector<Colour>{red, black, white}));
    EXPECT_EQ(indexed->indices, (std::vector<uint8_t>{0, 0, 1, 2, 2, 0, 1}));
}

TEST(IndexColours, MoreThan256ColoursHaveNoPalette) {
    std::vector<Colour> pixels;
    for (int i = 0; i < 256; ++i) pixels.push_back(Rgb(i, i / 2, 0));
    // Repeats of those colours keep a palette possible.
    pixels.insert(pixels.end(), pixels.begin(), pixels.end());
    EXPECT_TRUE(IndexColours(pixels).has_value());
    pixels.push_back(Rgb(1, 2, 3));
    EXPECT_FALSE(IndexColours(pixels).has_value());
    EXPECT_TRUE(IndexColours({}).has_value());
}

}  // namespace
