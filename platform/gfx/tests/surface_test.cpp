/*
 * Checks that MakeSurface gives a pixel buffer of width times height entries filled with the
 * requested colour, for sizes small and large. It also checks that SurfacePixel and
 * PutSurfacePixel address the last row and column correctly. Copying, assigning and moving a
 * surface are each expected to carry the pixels over, and a copy must keep its own storage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/gfx/surface.h"

namespace gfx {
namespace {

// Sizes on both sides of the point where pixel memory is mapped on its own, and one that needs
// more than one 2 MiB page.
constexpr struct {
    int width, height;
} kSizes[] = {{3, 2}, {128, 255}, {128, 256}, {128, 257}, {800, 600}, {1024, 513}, {1500, 1000}};

TEST(SurfaceTest, EverySizeHoldsItsFillAndEveryPixelWritten) {
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        for (Colour fill : {kBlack, Rgb(10, 20, 30)}) {
            Surface s = MakeSurface(size.width, size.height, fill);
            ASSERT_EQ(s.pixels.size(), static_cast<size_t>(size.width) * size.height);
            EXPECT_TRUE(std::all_of(s.pixels.begin(), s.pixels.end(), [fill](Colour c) { return c == fill; }));
            std::fill(s.pixels.begin(), s.pixels.end(), Rgb(4, 5, 6));
            PutSurfacePixel(s, size.width - 1, size.height - 1, Rgb(1, 2, 3));
            EXPECT_EQ(SurfacePixel(s, 0, size.height - 1), Rgb(4, 5, 6));
            EXPECT_EQ(SurfacePixel(s, size.width - 1, size.height - 1), Rgb(1, 2, 3));
            // A read one column past the last one is refused with kInvalidColour rather than
            // wrapping to the next row.
            EXPECT_EQ(SurfacePixel(s, size.width, 0), kInvalidColour);
        }
    }
}

TEST(SurfaceTest, CopiesAndMovesKeepThePixels) {
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Surface original = MakeSurface(size.width, size.height, kWhite);
        PutSurfacePixel(original, size.width / 2, size.height / 2, Rgb(9, 8, 7));
        Surface copy = original;
        EXPECT_EQ(copy.pixels, original.pixels);
        PutSurfacePixel(copy, 0, 0, kBlack);
        // Writing to the copy must leave the original's pixel untouched, so the two do not share
        // storage.
        EXPECT_EQ(SurfacePixel(original, 0, 0), kWhite) << "a copy shares no pixels with its original";
        Surface replaced = MakeSurface(3, 2);
        // Assignment over a smaller surface must take on the original's size and pixels.
        replaced = original;
        EXPECT_EQ(replaced.pixels, original.pixels);
        Surface moved = std::move(copy);
        // The moved-from copy still had the black pixel written at (0, 0), so the move keeps that
        // edit.
        EXPECT_EQ(SurfacePixel(moved, 0, 0), kBlack);
        EXPECT_EQ(SurfacePixel(moved, size.width / 2, size.height / 2), Rgb(9, 8, 7));
    }
}

}  // namespace
}  // namespace gfx
