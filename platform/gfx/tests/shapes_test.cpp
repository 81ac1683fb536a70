/*
 * Checks the shape primitives pixel by pixel through the fixture's Picture strings, where each
 * character stands for one pixel's colour. The outputs checked are lines and pen widths,
 * rectangles, fill, frame and invert, ellipses, polygons, clipping at the surface edge and against
 * a clip rectangle, the origin shift, and a DC that has no surface. Each case selects its pen and
 * brush into the fixture's dc, draws, and compares the painted area. Cases that need a blank
 * surface call Reset first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/tests/draw_fixture.h"

using namespace gfx;

namespace {

class ShapesTest : public DrawFixture {
protected:
    // Each call creates a new pen or brush and selects it into the fixture's dc, so later shapes
    // use it.
    void UsePen(int width, Colour c) { Select(dc, CreatePen(width, c)); }
    void UseBrush(Colour c) { Select(dc, CreateBrush(c)); }
};

struct LineCase {
    const char* name;
    Point from, to;
    int penWidth;
    Rect area;
    const char* picture;
};

TEST_F(ShapesTest, LinesStopBeforeTheirEndPointAndHonourPenWidth) {
    // Each point on the line stamps a square the pen's width wide. Width 3 adds one pixel on every
    // side, and width 2 adds only the pixel to the right and below. So (1, 2) to (3, 2) with width
    // 3 steps x = 1 and 2 and paints columns 0 to 3 on rows 1 to 3.
    const LineCase cases[] = {
        {"horizontal", {1, 1}, {5, 1}, 1, {0, 0, 7, 3}, ".......\n.kkkk..\n......."},
        {"leftwards", {5, 1}, {1, 1}, 1, {0, 0, 7, 3}, ".......\n..kkkk.\n......."},
        {"vertical", {1, 0}, {1, 3}, 1, {0, 0, 3, 4}, ".k.\n.k.\n.k.\n..."},
        {"diagonal", {0, 0}, {3, 3}, 1, {0, 0, 4, 4}, "k...\n.k..\n..k.\n...."},
        {"shallow", {0, 0}, {4, 2}, 1, {0, 0, 5, 3}, "k....\n.kk..\n...k."},
        {"zero length draws nothing", {2, 2}, {2, 2}, 1, {0, 0, 4, 4}, "....\n....\n....\n...."},
        {"width 2 leans right and down", {1, 2}, {4, 2}, 2, {0, 0, 6, 5}, "......\n......\n.kkkk.\n.kkkk.\n......"},
        {"width 3 is centred", {1, 2}, {3, 2}, 3, {0, 0, 5, 5}, ".....\nkkkk.\nkkkk.\nkkkk.\n....."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset(8, 6);
        UsePen(c.penWidth, kBlack);
        MoveTo(dc, c.from.x, c.from.y);
        ASSERT_TRUE(LineTo(dc, c.to.x, c.to.y));
        EXPECT_EQ(Picture(c.area), c.picture);
        // The current position moves to the end point even though that pixel is not painted.
        EXPECT_EQ(CurrentPosition(dc), c.to);
    }
}

TEST_F(ShapesTest, RectangleOutlinesWithPenFillsWithBrushAndExcludesRightBottom) {
    UseBrush(kRed);
    // The outline covers columns 1 to 5 and rows 1 to 4, because right 6 and bottom 5 are
    // excluded. The brush fills the 3 by 2 interior.
    ASSERT_TRUE(DrawRectangle(dc, Rect{1, 1, 6, 5}));
    EXPECT_EQ(Picture(Rect{0, 0, 7, 6}),
              ".......\n"
              ".kkkkk.\n"
              ".krrrk.\n"
              ".krrrk.\n"
              ".kkkkk.\n"
              ".......");
    // Null pen: the brush covers the whole box; hollow brush: only the outline.
    Reset(8, 6);
    Select(dc, StockObject(Stock::NullPen));
    UseBrush(kBlue);
    DrawRectangle(dc, Rect{1, 1, 4, 3});
    EXPECT_EQ(Picture(Rect{0, 0, 5, 4}), ".....\n.bbb.\n.bbb.\n.....");
    Reset(8, 6);
    Select(dc, StockObject(Stock::NullBrush));
    // Swapped corners are put in order first, so this draws the same box as {1, 0, 4, 3}.
    DrawRectangle(dc, Rect{4, 3, 1, 0});  // corners given the other way round
    EXPECT_EQ(Picture(Rect{0, 0, 5, 4}), ".kkk.\n.k.k.\n.kkk.\n.....");
}

TEST_F(ShapesTest, FillFrameAndInvertUseTheGivenBoxOnly) {
    Handle red = CreateBrush(kRed);
    ASSERT_TRUE(FillRect(dc, Rect{1, 1, 4, 3}, red));
    ASSERT_TRUE(FrameRect(dc, Rect{0, 0, 5, 4}, StockObject(Stock::BlackBrush)));
    // The frame's bottom row is row 3, so inverting columns 0 and 1 on rows 3 and 4 turns black
    // pixels white and white pixels black. This checks both directions.
    ASSERT_TRUE(InvertRect(dc, Rect{0, 3, 2, 5}));
    EXPECT_EQ(Picture(Rect{0, 0, 6, 5}),
              "kkkkk.\n"
              "krrrk.\n"
              "krrrk.\n"
              "..kkk.\n"
              "kk....");
    // FillRect checks the handle's kind and refuses anything that is not a brush.
    EXPECT_FALSE(FillRect(dc, Rect{0, 0, 2, 2}, CreatePen(1, kRed))) << "a pen is not a brush";
    DeleteObject(red);
}

struct EllipseCase {
    const char* name;
    Rect box;
    const char* picture;  // of the area (0, 0, 9, 7)
};

TEST_F(ShapesTest, EllipsesStayInsideTheirBox) {
    const EllipseCase cases[] = {
        {"one pixel box", {2, 2, 3, 3}, ".........\n.........\n..k......\n.........\n.........\n.........\n........."},
        {"two by two", {2, 2, 4, 4}, ".........\n.........\n..kk.....\n..kk.....\n.........\n.........\n........."},
        {"circle 7", {1, 0, 8, 7},
         "...kkk...\n"
         "..krrrk..\n"
         ".krrrrrk.\n"
         ".krrrrrk.\n"
         ".krrrrrk.\n"
         "..krrrk..\n"
         "...kkk..."},
        {"wide", {0, 1, 9, 6},
         ".........\n"
         "..kkkkk..\n"
         "kkrrrrrkk\n"
         "krrrrrrrk\n"
         "kkrrrrrkk\n"
         "..kkkkk..\n"
         "........."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset(9, 7);
        UseBrush(kRed);
        // In the one-pixel and two-by-two boxes only the pen shows: every pixel there is on the
        // rim, so no brush pixel is left.
        ASSERT_TRUE(DrawEllipse(dc, c.box));
        EXPECT_EQ(Picture(Rect{0, 0, 9, 7}), c.picture);
    }
    // A big ellipse touches all four edges of its box and nothing beyond them.
    Reset(60, 50);
    DrawEllipse(dc, Rect{5, 4, 45, 34});
    // InkBox is the box around all painted pixels. It matching the ellipse's box proves the
    // ellipse touches each edge and never goes past right 45 or bottom 34.
    EXPECT_EQ(InkBox(), (Rect{5, 4, 45, 34}));
}

TEST_F(ShapesTest, EllipsePenWidthThickensTheRimInwards) {
    Reset(30, 30);
    UsePen(3, kBlack);
    UseBrush(kRed);
    DrawEllipse(dc, Rect{0, 0, 21, 21});
    // Row 10 is the middle row of a 21-pixel circle: 3 pen pixels at each end and 15 brush pixels
    // between them.
    EXPECT_EQ(Picture(Rect{0, 10, 21, 11}), "kkkrrrrrrrrrrrrrrrkkk");
    EXPECT_EQ(InkBox(), (Rect{0, 0, 21, 21}));
}

// Every ellipse, from a dot to a wide one, with pens of any width and with or without a
// brush, is the ellipse of its definition: the pixels whose centres lie inside the box's
// inscribed ellipse, those with a pixel a pen width away along a row or column outside
// it in the pen's colour, the others in the brush's (or left alone).
TEST_F(ShapesTest, EllipsesPaintThePixelsOfTheirDefinition) {
    constexpr int kSize = 40;
    // Works in doubled coordinates so that the pixel centre x + 0.5 becomes an integer. The
    // ellipse equation is multiplied through by w²h², and int64 keeps the products from
    // overflowing. For box {2, 2, 3, 3} and pixel (2, 2), u = v = 0, which is inside. At x = 3, u
    // = 2 gives 4 > 1, which is outside.
    auto inside = [](const Rect& box, int x, int y) {
        const int64_t w = box.right - box.left, h = box.bottom - box.top;
        const int64_t u = 2 * int64_t{x} + 1 - (box.left + box.right), v = 2 * int64_t{y} + 1 - (box.top + box.bottom);
        return u * u * h * h + v * v * w * w <= w * w * h * h;
    };
    for (int width = 1; width <= 13; width += 3)
        for (int height = 1; height <= 11; height += 2)
            for (int penWidth = 0; penWidth <= 4; ++penWidth)
                for (const bool filled : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << width << " x " << height << ", pen " << penWidth
                                                      << (filled ? ", filled" : ", hollow"));
                    Reset(kSize, kSize);
                    // Half off the left edge, so that clipped rows count too.
                    const Rect box{-width / 2, 5, -width / 2 + width, 5 + height};
                    if (penWidth == 0)
                        Select(dc, StockObject(Stock::NullPen));
                    else
                        UsePen(penWidth, kBlack);
                    if (filled)
                        UseBrush(kRed);
                    else
                        Select(dc, StockObject(Stock::NullBrush));
                    ASSERT_TRUE(DrawEllipse(dc, box));
                    std::string expected;
                    for (int y = 0; y < kSize; ++y) {
                        if (y > 0) expected += '\n';
                        for (int x = 0; x < kSize; ++x) {
                            const int w = penWidth;
                            // A pixel inside the ellipse belongs to the rim when any pixel w steps
                            // away along its row or column lies outside. With w = 0 there is no
                            // rim.
                            const bool rim = w > 0 && (!inside(box, x - w, y) || !inside(box, x + w, y) ||
                                                       !inside(box, x, y - w) || !inside(box, x, y + w));
                            // Pixels outside stay '.', rim pixels get the pen's 'k', and the rest
                            // get the brush's 'r', or '.' when the brush is hollow.
                            expected += !inside(box, x, y) ? '.' : rim ? 'k' : filled ? 'r' : '.';
                        }
                    }
                    EXPECT_EQ(Picture(Rect{0, 0, kSize, kSize}), expected);
                }
}

TEST_F(ShapesTest, PolygonFillsCentresInsideAndOutlinesThroughVertices) {
    Select(dc, StockObject(Stock::NullPen));
    UseBrush(kBlue);
    const std::vector<Point> square{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    ASSERT_TRUE(DrawPolygon(dc, square));
    // With no pen, only pixel centres inside the square are filled: columns 1 to 4 and rows 1 to
    // 3.
    EXPECT_EQ(Picture(Rect{0, 0, 7, 6}), ".......\n.bbbb..\n.bbbb..\n.bbbb..\n.......\n.......");

    Reset(8, 6);
    UseBrush(kBlue);
    DrawPolygon(dc, square);
    // The outline passes through the vertices themselves, so column 5 and row 4 are painted too,
    // and the brush fills what lies inside the outline.
    EXPECT_EQ(Picture(Rect{0, 0, 7, 6}), ".......\n.kkkkk.\n.kbbbk.\n.kbbbk.\n.kkkkk.\n.......");

    // A self-crossing outline leaves the doubly covered middle empty (odd-even rule).
    Reset(12, 6);
    Select(dc, StockObject(Stock::NullPen));
    UseBrush(kBlue);
    // Two overlapping boxes traced as one path: [0, 6) x [1, 4) and [3, 9) x [0, 3).
    const std::vector<Point> twoBoxes{{0, 1}, {6, 1}, {6, 4}, {3, 4}, {3, 0}, {9, 0}, {9, 3}, {0, 3}};
    DrawPolygon(dc, twoBoxes);
    // Where the two boxes overlap, rows 1 and 2 of columns 3 to 5, a centre has two edges on each
    // side. The odd-even rule counts that as outside, so those pixels stay empty.
    EXPECT_EQ(Picture(Rect{0, 0, 11, 5}),
              "...bbbbbb..\n"
              "bbb...bbb..\n"
              "bbb...bbb..\n"
              "...bbb.....\n"
              "...........");
}

TEST_F(ShapesTest, PixelsOutsideTheSurfaceAreRefusedAndDrawingIsClipped) {
    EXPECT_EQ(SetPixel(dc, 3, 4, kRed), kRed);
    EXPECT_EQ(GetPixel(dc, 3, 4), kRed);
    // The surface is 24 by 16, so x = 24 and y = 16 are the first values just past it.
    for (Point p : {Point{-1, 0}, Point{0, -1}, Point{24, 0}, Point{0, 16}, Point{100000, -100000}}) {
        EXPECT_EQ(GetPixel(dc, p.x, p.y), kInvalidColour);
        EXPECT_EQ(SetPixel(dc, p.x, p.y, kRed), kInvalidColour);
    }
    // Shapes far outside or straddling the edges write only inside.
    UseBrush(kRed);
    UsePen(5, kBlack);
    EXPECT_TRUE(DrawRectangle(dc, Rect{-1000, -1000, 1000, 1000}));
    EXPECT_TRUE(DrawEllipse(dc, Rect{-30, -30, 40, 40}));
    const std::vector<Point> big{{-5000, -5000}, {5000, 0}, {0, 5000}};
    EXPECT_TRUE(DrawPolygon(dc, big));
    MoveTo(dc, -100, 8);
    EXPECT_TRUE(LineTo(dc, 100, 8));
    // The pixel buffer still holds exactly 24 by 16 entries after drawing shapes that reach far
    // outside it.
    EXPECT_EQ(DcSurface(dc)->pixels.size(), 24u * 16u);
}

TEST_F(ShapesTest, ClipRectangleAndOriginShiftAndLimitDrawing) {
    Rect clip{2, 1, 6, 4};
    SetClipRect(dc, &clip);
    SetOrigin(dc, Point{1, 0});
    FillRect(dc, Rect{0, 0, 20, 20}, StockObject(Stock::BlackBrush));
    // With the origin at (1, 0), logical (1, 1) is device (2, 1), the clip's top-left corner.
    // GetPixel honours the clip as well as the surface bounds.
    EXPECT_EQ(GetPixel(dc, 0, 1), kInvalidColour) << "device (1, 1) lies outside the clip";
    EXPECT_EQ(GetPixel(dc, 1, 1), kBlack);
    SetClipRect(dc, nullptr);
    SetOrigin(dc, Point{0, 0});
    // Once the clip and origin are cleared, the picture in device coordinates shows that the fill
    // stayed inside columns 2 to 5 and rows 1 to 3 of the clip.
    EXPECT_EQ(Picture(Rect{0, 0, 8, 5}), "........\n..kkkk..\n..kkkk..\n..kkkk..\n........");
}

TEST_F(ShapesTest, DcWithoutSurfaceDrawsNothing) {
    // A memory DC starts with no surface. Drawing on it fails, reading a pixel gives
    // kInvalidColour, and its width reads as 0.
    Handle empty = CreateMemoryDc();
    EXPECT_FALSE(DrawRectangle(empty, Rect{0, 0, 4, 4}));
    EXPECT_EQ(GetPixel(empty, 0, 0), kInvalidColour);
    EXPECT_EQ(GetDeviceCapability(empty, DeviceCapability::Width), 0);
    DeleteDc(empty);
}

}  // namespace
