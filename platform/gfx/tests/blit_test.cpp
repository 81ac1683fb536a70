/*
 * Tests BlockCopy and StretchCopy on a white 24 by 16 destination: raster operations, partial and
 * overlapping copies, nearest-pixel scaling, the mask-then-image idiom and argument checks. The
 * fixture adds a 4 by 4 source bitmap selected into its own memory DC. TagSource gives each source
 * pixel a colour that identifies its position, so a destination pixel shows which source pixel it
 * came from. Every check reads back through GetPixel or the fixture's InkBox.
 */
#include <gtest/gtest.h>

#include "platform/gfx/tests/draw_fixture.h"

using namespace gfx;

namespace {

// A source DC with its own small bitmap next to the fixture's destination.
class BlitTest : public DrawFixture {
protected:
    // The base fixture runs first so the destination DC exists; the source starts all black.
    void SetUp() override {
        DrawFixture::SetUp();
        srcBitmap = CreateBitmap(4, 4, kBlack);
        src = CreateMemoryDc();
        Select(src, srcBitmap);
    }
    // The source DC is deleted before its bitmap, and the base fixture tears down last.
    void TearDown() override {
        DeleteDc(src);
        DeleteObject(srcBitmap);
        DrawFixture::TearDown();
    }
    // Source pixel (i, j) gets a colour that names its position.
    static Colour Tag(int i, int j) { return Rgb(10 + i, 20 + j, 30); }
    void TagSource() {
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) SetPixel(src, i, j, Tag(i, j));
    }

    Handle srcBitmap = kNoHandle;
    Handle src = kNoHandle;
};

TEST_F(BlitTest, RasterOperationsCombineSourceAndDestination) {
    // Worked values for the expected colours: OR gives 0x0F|0x3C=0x3F, 0xF0|0x0F=0xFF,
    // 0x33|0x55=0x77; AND gives 0x0C, 0x00, 0x11; XOR gives 0x33, 0xFF, 0x66.
    const Colour d = Rgb(0x0F, 0xF0, 0x33), s = Rgb(0x3C, 0x0F, 0x55);
    struct Case {
        RasterOp op;
        Colour expected;
    } cases[] = {
        {SRCCOPY, s},
        {SRCPAINT, Rgb(0x3F, 0xFF, 0x77)},
        {SRCAND, Rgb(0x0C, 0x00, 0x11)},
        {SRCINVERT, Rgb(0x33, 0xFF, 0x66)},
    };
    for (auto c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        // Both pixels are set again on each pass, because the previous operation has already
        // changed the destination pixel.
        SetPixel(dc, 5, 5, d);
        SetPixel(src, 1, 2, s);
        ASSERT_TRUE(BlockCopy(dc, 5, 5, 1, 1, src, 1, 2, c.op));
        EXPECT_EQ(GetPixel(dc, 5, 5), c.expected);
        // The white right-hand neighbour shows that a 1 by 1 copy writes only one pixel.
        EXPECT_EQ(GetPixel(dc, 6, 5), kWhite);
    }
}

TEST_F(BlitTest, BlockCopyMovesTheBlockAndSkipsWhatLiesOffTheSource) {
    TagSource();
    ASSERT_TRUE(BlockCopy(dc, 10, 3, 6, 3, src, 1, 2, SRCCOPY));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 6; ++i) {
            // The copy starts at source (1, 2) on a 4 by 4 source, so only source columns 1 to 3
            // and rows 2 to 3 exist. That is a 3 by 2 block landing at (10, 3).
            bool onSource = 1 + i < 4 && 2 + j < 4;
            EXPECT_EQ(GetPixel(dc, 10 + i, 3 + j), onSource ? Tag(1 + i, 2 + j) : kWhite) << i << "," << j;
        }
    EXPECT_EQ(InkBox(), (Rect{10, 3, 13, 5}));
}

TEST_F(BlitTest, OverlappingCopyWithinOneSurfaceUsesThePixelsBeforeTheCopy) {
    TagSource();
    // Columns 0 to 2 are copied one step right within the same surface. An in-place copy run left
    // to right would repeat column 0 across the row, so the expected Tag(i - 1, j) proves the copy
    // reads the pixels as they were before it began.
    ASSERT_TRUE(BlockCopy(src, 1, 0, 3, 4, src, 0, 0, SRCCOPY));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(GetPixel(src, 0, j), Tag(0, j));
        for (int i = 1; i < 4; ++i) EXPECT_EQ(GetPixel(src, i, j), Tag(i - 1, j));
    }
}

TEST_F(BlitTest, StretchPicksTheNearestSourcePixel) {
    TagSource();
    struct Case {
        const char* name;
        Rect srcBox;  // left, top, width, height
        int width, height;
        // expected source column and row for destination (i, j)
        int (*col)(int);
        int (*row)(int);
    } cases[] = {
        {"2x up", {1, 1, 2, 2}, 4, 4, [](int i) { return 1 + i / 2; }, [](int j) { return 1 + j / 2; }},
        {"2x down", {0, 0, 4, 4}, 2, 2, [](int i) { return 2 * i; }, [](int j) { return 2 * j; }},
        {"one column across", {3, 0, 1, 4}, 9, 4, [](int) { return 3; }, [](int j) { return j; }},
        {"4 to 3", {0, 0, 4, 1}, 3, 2, [](int i) { return i * 4 / 3; }, [](int) { return 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillRect(dc, Rect{0, 0, 24, 16}, StockObject(Stock::WhiteBrush));
        // The third and fourth Rect fields are passed as the source width and height, not as right
        // and bottom.
        ASSERT_TRUE(StretchCopy(dc, 2, 3, c.width, c.height, src, c.srcBox.left, c.srcBox.top, c.srcBox.right,
                                c.srcBox.bottom, SRCCOPY));
        for (int j = 0; j < c.height; ++j)
            for (int i = 0; i < c.width; ++i)
                EXPECT_EQ(GetPixel(dc, 2 + i, 3 + j), Tag(c.col(i), c.row(j))) << i << "," << j;
        EXPECT_EQ(InkBox(), (Rect{2, 3, 2 + c.width, 3 + c.height}));
    }
}

// Copies hanging off the source, off the destination or both, scaled either way:
// every destination pixel follows the nearest-pixel rule on its own, and a pixel
// whose source lies off the source surface keeps its colour.
TEST_F(BlitTest, CopiesPartlyOffEitherSurfaceFollowTheNearestPixelRule) {
    TagSource();
    struct Case {
        int x, y, width, height, srcX, srcY, srcWidth, srcHeight;
    } cases[] = {
        {2, 3, 4, 4, -2, -1, 4, 4},  {-3, -2, 8, 6, 1, 0, 4, 3}, {20, 12, 9, 7, 2, 1, 3, 3},
        {1, 1, 7, 5, -3, 2, 9, 4},   {0, 0, 3, 2, 0, 0, 4, 4},   {5, 4, 13, 11, -1, -1, 6, 6},
        {-1, 3, 2, 9, 3, -2, 1, 8},  {4, 2, 6, 6, 4, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.x << "," << c.y << " " << c.width << "x" << c.height << " from "
                                        << c.srcX << "," << c.srcY << " " << c.srcWidth << "x" << c.srcHeight);
        FillRect(dc, Rect{0, 0, 24, 16}, StockObject(Stock::WhiteBrush));
        ASSERT_TRUE(StretchCopy(dc, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, c.srcWidth, c.srcHeight,
                                SRCINVERT));
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 24; ++dx) {
                Colour expected = kWhite;
                const int i = dx - c.x, j = dy - c.y;
                if (i >= 0 && i < c.width && j >= 0 && j < c.height) {
                    // This is the same truncating formula as in the previous test. In the first
                    // case, destination (2, 3) maps to source (-2, -1), which is off the source,
                    // so it stays white.
                    const int col = c.srcX + i * c.srcWidth / c.width, row = c.srcY + j * c.srcHeight / c.height;
                    // SRCINVERT onto a white destination gives white XOR the tag, so a source
                    // pixel's effect differs from an untouched white pixel.
                    if (col >= 0 && col < 4 && row >= 0 && row < 4) expected = kWhite ^ Tag(col, row);
                }
                // ASSERT stops the case at the first wrong pixel, instead of reporting every one
                // of the 384 pixels.
                ASSERT_EQ(GetPixel(dc, dx, dy), expected) << dx << "," << dy;
            }
    }
}

TEST_F(BlitTest, MaskThenImageLeavesTheBackgroundAroundTheShape) {
    // The usual two-step transparent copy: AND a mask (white outside, black inside),
    // then OR the image (black outside).
    Handle mask = CreateBitmap(2, 1, kBlack);
    // Pixel 0 is white in the mask and black in the image, so blue AND white then OR black stays
    // blue. Pixel 1 is black in the mask and red in the image, so blue AND black gives black, then
    // OR red gives red.
    Handle image = CreateBitmap(2, 1, kBlack);
    SetPixel(dc, 0, 0, kBlue);
    SetPixel(dc, 1, 0, kBlue);
    // The bitmaps are written through their surfaces directly, without a DC selected.
    PutSurfacePixel(*BitmapSurface(mask), 0, 0, kWhite);
    PutSurfacePixel(*BitmapSurface(image), 1, 0, kRed);
    Handle m = CreateMemoryDc();
    Select(m, mask);
    StretchCopy(dc, 0, 0, 2, 1, m, 0, 0, 2, 1, SRCAND);
    Select(m, image);
    StretchCopy(dc, 0, 0, 2, 1, m, 0, 0, 2, 1, SRCPAINT);
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
    EXPECT_EQ(GetPixel(dc, 1, 0), kRed);
    DeleteDc(m);
    DeleteObject(mask);
    DeleteObject(image);
}

TEST_F(BlitTest, DestinationIsClippedAndBadArgumentsAreRefused) {
    TagSource();
    // With the destination at (-2, -3), only destination columns 0 to 1 of row 0 are on the
    // surface, so destination (0, 0) takes source (2, 3).
    EXPECT_TRUE(BlockCopy(dc, -2, -3, 4, 4, src, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), Tag(2, 3));
    EXPECT_EQ(InkBox(), (Rect{0, 0, 2, 1}));
    // Sizes and offsets near the int limit must still be accepted and return true.
    EXPECT_TRUE(StretchCopy(dc, 0, 0, 2000000000, 2000000000, src, -2000000000, 0, 2000000000, 4, SRCCOPY));
    // A zero width is refused, and so is a negative source height below.
    EXPECT_FALSE(BlockCopy(dc, 0, 0, 0, 4, src, 0, 0, SRCCOPY));
    EXPECT_FALSE(StretchCopy(dc, 0, 0, 4, 4, src, 0, 0, 4, -4, SRCCOPY));
    EXPECT_FALSE(BlockCopy(dc, 0, 0, 4, 4, srcBitmap, 0, 0, SRCCOPY)) << "a bitmap is not a DC";
    Handle empty = CreateMemoryDc();
    // A memory DC with no bitmap selected has no surface to read from.
    EXPECT_FALSE(BlockCopy(dc, 0, 0, 4, 4, empty, 0, 0, SRCCOPY));
    DeleteDc(empty);
}

}  // namespace
