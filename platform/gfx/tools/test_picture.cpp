// Draws one picture with every drawing primitive, for checking by eye:
//   gfx_test_picture [output.png]   (default /tmp/gfx_test_picture.png)
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"

using namespace gfx;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr Colour kSky = Rgb(0, 0, 128);
constexpr Colour kStar = Rgb(255, 255, 255);
constexpr Colour kLabel = Rgb(200, 128, 40);
constexpr Colour kGround = Rgb(0, 128, 0);
constexpr Colour kGuide = Rgb(255, 0, 255);

// Star boxes as (lead, trail) per brightness class.
constexpr int kStarLead[] = {4, 4, 3, 3, 2, 2, 1, 1};
constexpr int kStarTrail[] = {4, 3, 4, 2, 2, 1, 1, 0};

void DrawLinesAndShapes(Handle dc) {
    // Lines of widths 1 to 4 fanning out, end points marked in the guide colour:
    // the marks must stay visible (end point excluded).
    for (int w = 1; w <= 4; ++w) {
        Handle pen = CreatePen(w, kStar);
        Handle old = Select(dc, pen);
        int y = 6 + 10 * (w - 1);
        MoveTo(dc, 4, y);
        LineTo(dc, 60, y + 6);
        SetPixel(dc, 60, y + 6, kGuide);
        Select(dc, old);
        DeleteObject(pen);
    }
    // Rectangle and ellipse boxes (64, 4)-(100, 30): guide pixels at the excluded corner.
    Handle pen = CreatePen(1, kLabel);
    Handle brush = CreateBrush(Rgb(80, 0, 80));
    Select(dc, pen);
    Select(dc, brush);
    DrawRectangle(dc, Rect{66, 4, 100, 30});
    SetPixel(dc, 100, 30, kGuide);
    DrawEllipse(dc, Rect{104, 4, 138, 30});
    SetPixel(dc, 138, 30, kGuide);
    Select(dc, StockObject(Stock::NullBrush));
    DrawEllipse(dc, Rect{142, 4, 200, 30});
    Handle thick = CreatePen(3, kStar);
    Select(dc, thick);
    DrawEllipse(dc, Rect{204, 4, 236, 36});
    // Polygon: a ground strip with a 2-pixel pen.
    Handle groundPen = CreatePen(2, kGround);
    Handle groundBrush = CreateBrush(kGround);
    Select(dc, groundPen);
    Select(dc, groundBrush);
    const std::vector<Point> ground{{4, 70}, {60, 50}, {120, 62}, {120, 80}, {4, 80}};
    DrawPolygon(dc, ground);
    Select(dc, StockObject(Stock::BlackPen));
    Select(dc, StockObject(Stock::WhiteBrush));
    for (Handle h : {pen, brush, thick, groundPen, groundBrush}) DeleteObject(h);

    // Stars of classes 0 to 7, outline in the sky colour and fill in the star colour.
    Handle skyPen = CreatePen(1, kSky);
    Handle starBrush = CreateBrush(kStar);
    Select(dc, skyPen);
    Select(dc, starBrush);
    for (int c = 0; c < 8; ++c) {
        int x = 136 + 13 * c, y = 60;
        DrawEllipse(dc, Rect{x - kStarLead[c], y - kStarLead[c], x + kStarTrail[c], y + kStarTrail[c]});
    }
    // The same with a star-coloured pen, as colour stars are drawn.
    Handle starPen = CreatePen(1, Rgb(255, 191, 14));
    Handle starFill = CreateBrush(Rgb(255, 191, 14));
    Select(dc, starPen);
    Select(dc, starFill);
    for (int c = 0; c < 8; ++c) {
        int x = 136 + 13 * c, y = 76;
        DrawEllipse(dc, Rect{x - kStarLead[c], y - kStarLead[c], x + kStarTrail[c], y + kStarTrail[c]});
    }
    Select(dc, StockObject(Stock::BlackPen));
    Select(dc, StockObject(Stock::WhiteBrush));
    for (Handle h : {skyPen, starBrush, starPen, starFill}) DeleteObject(h);

    // A Milky Way style dot grid and a framed, inverted box.
    for (int y = 88; y < 108; y += 10)
        for (int x = 4; x < 120; x += 10) SetPixel(dc, x, y, Rgb(128, 128, 128));
    FrameRect(dc, Rect{126, 88, 236, 108}, StockObject(Stock::WhiteBrush));
    InvertRect(dc, Rect{130, 92, 150, 104});
}

void DrawTexts(Handle dc) {
    Handle small = CreateFont(11);
    Handle large = CreateFont(14);
    Handle bold = CreateFont(-11, kFontWeightBold);
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    SetTextColour(dc, kStar);
    Select(dc, large);
    DrawTextAt(dc, 4, 112, "12:34:56  13 Dec 2026");
    Select(dc, small);
    DrawTextAt(dc, 4, 128, "Az:123:45 Alt:05:00  Ra:06:45 Dec: -16:42");
    // Opaque background behind the text box only.
    SetBackgroundMode(dc, BackgroundMode::Opaque);
    SetBackgroundColour(dc, Rgb(64, 64, 64));
    SetTextColour(dc, Rgb(255, 0, 0));
    DrawTextAt(dc, 4, 142, "Below horizon.");
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    // Alignment in guide boxes: left, centre with vertical centring, right.
    Handle guideBrush = CreateBrush(kGuide);
    SetTextColour(dc, kLabel);
    const Rect boxes[] = {{4, 158, 80, 190}, {84, 158, 160, 190}, {164, 158, 236, 190}};
    const unsigned formats[] = {kTextLeft | kTextSingleLine, kTextCentre | kTextSingleLine | kTextVCentre,
                                kTextRight | kTextSingleLine | kTextBottom};
    const char* words[] = {"Sirius", "Vega", "Deneb"};
    for (int i = 0; i < 3; ++i) {
        FrameRect(dc, boxes[i], guideBrush);
        Rect r = boxes[i];
        DrawTextInRect(dc, words[i], r, formats[i]);
    }
    // Tabs, line breaks and a mnemonic.
    SetTextColour(dc, kStar);
    Select(dc, bold);
    Rect legend{4, 194, 236, 224};
    DrawTextInRect(dc, " I - Io\t\tE - Europa\nG - Ganymede\tC - Callisto", legend, kTextExpandTabs);
    Select(dc, small);
    Rect orbit{10, 226, 200, 244};
    DrawTextInRect(dc, "(Orbits not drawn to scale)\t&Yes", orbit, kTextExpandTabs);
    // Clipped against a narrow box versus not clipped.
    Rect clipped{160, 112, 200, 122};
    FrameRect(dc, Rect{159, 111, 201, 123}, guideBrush);
    DrawTextInRect(dc, "Clipped text", clipped, kTextSingleLine);
    Select(dc, StockObject(Stock::DefaultFont));
    for (Handle h : {small, large, bold, guideBrush}) DeleteObject(h);
}

void DrawBlits(Handle dc) {
    // An 8-bit palette image made in memory, loaded like an embedded asset.
    Surface art = MakeSurface(8, 8);
    const std::vector<Colour> palette{kBlack, Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 255, 0)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) PutSurfacePixel(art, x, y, palette[(x / 2 + y / 2) % 4 * ((x + y) % 3 != 0)]);
    auto bytes = EncodeBmp(art, palette);
    Handle bitmap = LoadBitmapFromMemory(bytes.data(), bytes.size());
    Handle src = CreateMemoryDc();
    Select(src, bitmap);
    // Copy, OR, AND, XOR over a half-blue, half-grey strip.
    Handle blue = CreateBrush(Rgb(0, 0, 255));
    Handle grey = CreateBrush(Rgb(128, 128, 128));
    FillRect(dc, Rect{4, 250, 84, 258}, blue);
    FillRect(dc, Rect{4, 258, 84, 266}, grey);
    const RasterOp ops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT};
    for (int i = 0; i < 4; ++i) {
        BlockCopy(dc, 4 + 20 * i, 250, 8, 8, src, 0, 0, ops[i]);
        BlockCopy(dc, 4 + 20 * i, 258, 8, 8, src, 0, 0, ops[i]);
    }
    // Stretched up 4x and 5x3, and down to 4x4.
    StretchCopy(dc, 100, 250, 32, 32, src, 0, 0, 8, 8, SRCCOPY);
    StretchCopy(dc, 140, 250, 40, 24, src, 0, 0, 8, 8, SRCCOPY);
    StretchCopy(dc, 190, 250, 4, 4, src, 0, 0, 8, 8, SRCCOPY);
    // A one-column gradient stretched across a band, as the twilight sky is.
    Handle column = CreateBitmap(1, 30);
    for (int y = 0; y < 30; ++y) PutSurfacePixel(*BitmapSurface(column), 0, y, Rgb(0, 0, 40 + 7 * y));
    Select(src, column);
    StretchCopy(dc, 4, 286, 232, 30, src, 0, 0, 1, 30, SRCCOPY);
    DeleteDc(src);
    for (Handle h : {bitmap, column, blue, grey}) DeleteObject(h);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/gfx_test_picture.png";
    Handle screen = CreateBitmap(kWidth, kHeight, kSky);
    Handle dc = CreateMemoryDc();
    Select(dc, screen);
    DrawLinesAndShapes(dc);
    DrawTexts(dc);
    DrawBlits(dc);
    if (!WritePng(*BitmapSurface(screen), out)) {
        std::fprintf(stderr, "gfx_test_picture: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    DeleteDc(dc);
    DeleteObject(screen);
    return 0;
}
