/*
 * Checks text output on a 200 by 60 surface in the 14-pixel Tahoma font that SetUp selects. The
 * checks cover font heights, unsmoothed glyphs, background mode, placement inside a rectangle, tab
 * stops, clipping, line breaks and word wrap, measuring, and '&' underlines. Many tests build the
 * expected pixels by drawing simpler text and then compare whole surfaces. Clear whitens the
 * surface between draws, so each comparison starts from blank pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/gfx/tests/draw_fixture.h"

using namespace gfx;

namespace {

class TextTest : public DrawFixture {
protected:
    void SetUp() override {
        Reset(200, 60);
        font = CreateFont(14);
        // CreateFont returns kNoHandle when the face cannot be loaded, so the whole suite stops
        // here rather than failing test by test.
        ASSERT_NE(font, kNoHandle) << "Tahoma from fonts-wine is needed";
        Select(dc, font);
        metrics = *GetFontMetrics(dc);
    }
    void TearDown() override {
        DrawFixture::TearDown();
        DeleteObject(font);
    }
    void Clear() { FillRect(dc, Rect{0, 0, 200, 60}, StockObject(Stock::WhiteBrush)); }
    SurfacePixels Pixels() const { return DcSurface(dc)->pixels; }
    std::set<Colour> ColoursUsed() const {
        const auto& p = DcSurface(dc)->pixels;
        return std::set<Colour>(p.begin(), p.end());
    }

    Handle font = kNoHandle;
    FontMetrics metrics;
};

TEST_F(TextTest, FontHeightsFollowCellOrCharacterHeight) {
    struct Case {
        int requested;
        int lineHeight;
    } cases[] = {{11, 11}, {14, 14}, {20, 20}, {-11, 13}};
    for (auto c : cases) {
        SCOPED_TRACE(c.requested);
        Handle f = CreateFont(c.requested);
        Handle previous = Select(dc, f);
        auto m = GetFontMetrics(dc);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->height, c.lineHeight);
        EXPECT_EQ(m->ascent + m->descent, m->height);
        EXPECT_GT(m->averageCharWidth, 0);
        // The test font goes back into the dc before f is deleted, so the dc never holds a deleted
        // font.
        Select(dc, previous);
        DeleteObject(f);
    }
    // A height of zero is refused.
    EXPECT_EQ(CreateFont(0), kNoHandle);
    const int normalWidth = MeasureText(dc, "Noctaris").cx;
    Handle bold = CreateFont(14, kFontWeightBold);
    Select(dc, bold);
    EXPECT_GT(MeasureText(dc, "Noctaris").cx, normalWidth);
    Select(dc, font);
    DeleteObject(bold);
}

// Sizes of one face share the face's file: each still draws its glyphs at its own size,
// whichever size was made or drawn with last.
TEST_F(TextTest, EachSizeOfAFaceDrawsAtItsOwnSize) {
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    const Handle small = CreateFont(11);
    const Handle large = CreateFont(40);
    // Returns the height of the painted pixels for one capital drawn at y = 20 in font f.
    const auto inkHeightOf = [&](Handle f, std::string_view text) {
        Clear();
        Select(dc, f);
        // Low enough that a glyph of the wrong size would not be cut off at the top.
        DrawTextAt(dc, 0, 20, text);
        const Rect ink = InkBox();
        return ink.bottom - ink.top;
    };
    // Capitals without descenders: the ink is about the cap height.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int smallHeight = inkHeightOf(small, round == 0 ? "H" : "E");
        const int largeHeight = inkHeightOf(large, round == 0 ? "T" : "F");
        EXPECT_GE(smallHeight, 5);
        EXPECT_LE(smallHeight, 11);
        EXPECT_GE(largeHeight, 20);
        EXPECT_LE(largeHeight, 40);
    }
    Select(dc, font);
    DeleteObject(small);
    DeleteObject(large);
}

TEST_F(TextTest, GlyphsAreUnsmoothedAndBackgroundModeDecidesTheBox) {
    SetTextColour(dc, kRed);
    SetBackgroundColour(dc, kBlue);
    Size size = MeasureText(dc, "Mag 4.5");
    // The measured height is the font's line height, 14, whatever the characters are.
    EXPECT_EQ(size.cy, 14);
    ASSERT_TRUE(DrawTextAt(dc, 10, 5, "Mag 4.5"));
    // In opaque mode the background colour covers the whole text box, 14 rows from y = 5 to 19 and
    // the measured width across.
    EXPECT_EQ(InkBox(), (Rect{10, 5, 10 + size.cx, 19})) << "opaque: the text box is painted";
    // Only white, text red and background blue appear, so glyph edges are not blended.
    EXPECT_EQ(ColoursUsed(), (std::set<Colour>{kWhite, kRed, kBlue})) << "no blended pixels";

    Clear();
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    DrawTextAt(dc, 10, 5, "Mag 4.5");
    EXPECT_EQ(ColoursUsed(), (std::set<Colour>{kWhite, kRed}));
    Rect ink = InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.right, 10 + size.cx);
    EXPECT_LE(ink.bottom, 19);
}

TEST_F(TextTest, HorizontalAndVerticalPlacementInARectangle) {
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    const char* text = "Venus";
    DrawTextAt(dc, 0, 0, text);
    const Rect atOrigin = InkBox();
    const int width = MeasureText(dc, text).cx;
    struct Case {
        const char* name;
        unsigned format;
        Point offset;  // where the text's top-left corner must land
    } cases[] = {
        {"left", kTextLeft | kTextSingleLine, {20, 10}},
        {"centre", kTextCentre | kTextSingleLine, {20 + (100 - width) / 2, 10}},
        {"right", kTextRight | kTextSingleLine, {120 - width, 10}},
        {"vertical centre", kTextSingleLine | kTextVCentre, {20, 10 + (40 - 14) / 2}},
        {"centre both", kTextCentre | kTextSingleLine | kTextVCentre, {20 + (100 - width) / 2, 23}},
        {"bottom", kTextSingleLine | kTextBottom, {20, 50 - 14}},
        {"vertical centre ignored without single line", kTextVCentre, {20, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Rect r{20, 10, 120, 50};
        // The return value is the height of the text drawn, one line of 14.
        EXPECT_EQ(DrawTextInRect(dc, text, r, c.format), 14);
        EXPECT_EQ(InkBox(), OffsetRect(atOrigin, c.offset.x, c.offset.y));
    }
}

TEST_F(TextTest, TabsExpandToStopsOfEightAverageWidths) {
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    // Tab stops are counted from the start of the line, not from the surface edge. So "ab" drawn
    // at x = 2 puts the next stops at 2 + stop and 2 + 2 * stop.
    const int stop = 8 * metrics.averageCharWidth;
    DrawTextAt(dc, 2, 0, "ab");
    DrawTextAt(dc, 2 + stop, 0, "c");
    DrawTextAt(dc, 2 + 2 * stop, 0, "d");
    auto expected = Pixels();
    Clear();
    Rect r{2, 0, 200, 20};
    DrawTextInRect(dc, "ab\tc\td", r, kTextExpandTabs | kTextSingleLine);
    EXPECT_EQ(Pixels(), expected);

    // Without expansion a tab is as wide as a space.
    Clear();
    DrawTextInRect(dc, "ab\tc", r, kTextSingleLine);
    auto withTab = Pixels();
    Clear();
    DrawTextInRect(dc, "ab c", r, kTextSingleLine);
    EXPECT_EQ(Pixels(), withTab);
}

TEST_F(TextTest, ClippingToTheRectangleUnlessNoClip) {
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    Rect r{10, 10, 30, 16};  // narrower and lower than the text
    DrawTextInRect(dc, "Jupiter", r, kTextSingleLine);
    Rect ink = InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 16);
    Clear();
    DrawTextInRect(dc, "Jupiter", r, kTextSingleLine | kTextNoClip);
    EXPECT_GT(InkBox().right, 30);
    EXPECT_GT(InkBox().bottom, 16);
}

TEST_F(TextTest, LineBreaksWordWrapAndMeasuring) {
    Rect r{0, 0, 200, 60};
    EXPECT_EQ(DrawTextInRect(dc, "one\ntwo\r\nthree", r, kTextLeft), 3 * 14);
    // With kTextCalcRect the rectangle only grows from its top-left corner to the widest line and
    // the total height, here three lines of 14 = 42.
    Rect calc{5, 5, 5, 5};
    DrawTextInRect(dc, "one\ntwo\r\nthree", calc, kTextCalcRect);
    EXPECT_EQ(calc, (Rect{5, 5, 5 + MeasureText(dc, "three").cx, 5 + 42}));
    Rect single{5, 5, 5, 5};
    DrawTextInRect(dc, "one\ntwo", single, kTextCalcRect | kTextSingleLine);
    EXPECT_EQ(RectHeight(single), 14);

    Clear();
    const int oneWord = MeasureText(dc, "Orbits not").cx;
    Rect narrow{0, 0, oneWord + 2, 60};
    // The width holds "Orbits not" but not a further word, and the test expects the text to wrap
    // onto three lines of 14 that stay within the rectangle.
    EXPECT_EQ(DrawTextInRect(dc, "Orbits not drawn to scale", narrow, kTextWordBreak), 3 * 14);
    EXPECT_LE(InkBox().right, oneWord + 2);
}

TEST_F(TextTest, AmpersandUnderlinesTheNextCharacter) {
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    Rect r{0, 0, 200, 20};
    DrawTextInRect(dc, "Yes", r, kTextSingleLine);
    auto plain = Pixels();
    Clear();
    DrawTextInRect(dc, "&Yes", r, kTextSingleLine);
    // The same text ('&' takes no room) plus a line under the 'Y' just below the baseline.
    const int yWidth = MeasureText(dc, "Y").cx;
    // The underline is drawn one row below the baseline. With the text at y = 0 that is row ascent
    // + 1, and the index multiplies by 200 because that is the surface width.
    const int underlineRow = metrics.ascent + 1;
    for (int x = 0; x < yWidth; ++x) plain[static_cast<size_t>(underlineRow) * 200 + x] = kBlack;
    EXPECT_EQ(Pixels(), plain);

    Clear();
    DrawTextInRect(dc, "Yes &All", r, kTextSingleLine | kTextNoPrefix);
    auto literal = Pixels();
    Clear();
    // "&&" stands for one literal '&', so it must match the text drawn with prefixes turned off.
    DrawTextInRect(dc, "Yes &&All", r, kTextSingleLine);
    EXPECT_EQ(Pixels(), literal);
}

}  // namespace
