// Test builds of the extension library. One source, configured at build time:
//   NX_TEST_VERSION   the version reported
//   NX_TEST_PICTURES  pictures of the Sun, Moon and planets, Messier objects and stars
//   NX_TEST_EXTERNAL  external objects, computed with the sky and drawn into it
//   NX_TEST_LABEL     rewrites the popup's Messier label
// Every call is appended to the file named by NX_CALL_LOG (when set), one line a
// call, so that tests can see what the program called and with what.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/drawing_context_object.h"
#include "resources/extlib/bitmaps/nx_bitmap_resources.h"

#ifndef NX_TEST_VERSION
#define NX_TEST_VERSION 31
#endif
#ifndef NX_TEST_PICTURES
#define NX_TEST_PICTURES 0
#endif
#ifndef NX_TEST_EXTERNAL
#define NX_TEST_EXTERNAL 0
#endif
#ifndef NX_TEST_LABEL
#define NX_TEST_LABEL 0
#endif

namespace {

constexpr int kPictureSize = 80;    // each body's picture in the strip, pixels
constexpr int kBodyCount = 10;

void LogCall(const std::string& line) {
    const char* path = std::getenv("NX_CALL_LOG");
    if (path == nullptr) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The largest centred square of the given area.
gfx::Rect CentredSquare(int width, int height) {
    int side = std::min(width, height) / 2;
    int left = (width - side) / 2;
    int top = (height - side) / 2;
    return gfx::Rect{left, top, left + side, top + side};
}

bool DrawBodyPicture(int deviceContext, int width, int height, int body) {
    if (body < 0 || body >= kBodyCount) return false;
    std::span<const uint8_t> strip = NxBitmapResource(kNxBitmapBodyPictures);
    gfx::Handle bitmap = gfx::LoadBitmapFromMemory(strip.data(), strip.size());
    if (bitmap == gfx::kNoHandle) return false;
    gfx::Handle source = gfx::CreateMemoryDc();
    gfx::Select(source, bitmap);
    gfx::Rect box = CentredSquare(width, height);
    bool drawn = gfx::StretchCopy(deviceContext, box.left, box.top, box.right - box.left, box.bottom - box.top, source,
                                  0, body * kPictureSize, kPictureSize, kPictureSize, gfx::SRCCOPY);
    gfx::DeleteDc(source);
    gfx::DeleteObject(bitmap);
    return drawn;
}

// A soft grey oval standing for a nebula or galaxy, or a white disc for a star.
bool DrawSymbol(int deviceContext, int width, int height, gfx::Colour colour, bool oval) {
    gfx::Rect box = CentredSquare(width, height);
    if (oval) {
        int inset = (box.bottom - box.top) / 4;
        box.top += inset;
        box.bottom -= inset;
    }
    gfx::Handle brush = gfx::CreateBrush(colour);
    gfx::Handle oldBrush = gfx::Select(deviceContext, brush);
    gfx::Handle oldPen = gfx::Select(deviceContext, gfx::StockObject(gfx::Stock::NullPen));
    bool drawn = gfx::DrawEllipse(deviceContext, box);
    gfx::Select(deviceContext, oldPen);
    gfx::Select(deviceContext, oldBrush);
    gfx::DeleteObject(brush);
    return drawn;
}

// Where the external objects were last computed for.
struct ExternalSky {
    bool computed = false;
    double julianDate = 0.0;
    double latitude = 0.0;
    double longitude = 0.0;
};
ExternalSky gExternalSky;

// External objects: a row of three marks with a caption of the instant they
// were computed for, so a picture shows both the drawing and the data it got.
bool DrawExternalObjects(gfx::Handle dc) {
    gfx::Surface* surface = gfx::DcSurface(dc);
    if (surface == nullptr) return false;
    constexpr gfx::Colour kMarkColour = gfx::Rgb(0, 255, 0);
    gfx::Handle pen = gfx::CreatePen(1, kMarkColour);
    gfx::Handle oldPen = gfx::Select(dc, pen);
    int y = surface->height / 2 + 40;
    for (int i = 0; i < 3; ++i) {
        int x = surface->width / 4 * (i + 1);
        gfx::MoveTo(dc, x - 4, y);
        gfx::LineTo(dc, x + 5, y);
        gfx::MoveTo(dc, x, y - 4);
        gfx::LineTo(dc, x, y + 5);
    }
    gfx::Select(dc, oldPen);
    gfx::DeleteObject(pen);
    gfx::Colour oldText = gfx::SetTextColour(dc, kMarkColour);
    gfx::BackgroundMode oldMode = gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    std::string caption = gExternalSky.computed ? "nx JD " + Number(gExternalSky.julianDate) : "nx: not computed";
    gfx::DrawTextAt(dc, 4, y + 8, caption);
    gfx::SetBackgroundMode(dc, oldMode);
    gfx::SetTextColour(dc, oldText);
    return true;
}

}  // namespace

bool NxInit(int deviceContext) {
    LogCall("NxInit " + std::to_string(deviceContext));
    return true;
}

bool NxDestroy() {
    LogCall("NxDestroy");
    return true;
}

int NxVersion() {
    LogCall("NxVersion");
    return NX_TEST_VERSION;
}

bool NxMessierAvailable() { return NX_TEST_PICTURES || NX_TEST_LABEL; }
bool NxSolarAvailable() { return NX_TEST_PICTURES; }
bool NxStellarAvailable() { return NX_TEST_PICTURES; }
bool NxExternalAvailable() { return NX_TEST_EXTERNAL; }

bool NxDrawMessier(int deviceContext, int width, int height, int messierNumber, bool picturesOn, char16_t* const label) {
    LogCall("NxDrawMessier " + std::to_string(messierNumber) + " " + std::to_string(picturesOn));
    if (NX_TEST_LABEL && label != nullptr) {
        std::string text = "M" + std::to_string(messierNumber) + " seen through nx";
        int i = 0;
        for (; i < static_cast<int>(text.size()) && i < kNxLabelCapacity - 1; ++i) label[i] = text[i];
        label[i] = 0;
    }
    if (!NX_TEST_PICTURES || !picturesOn) return NX_TEST_LABEL;
    return DrawSymbol(deviceContext, width, height, gfx::Rgb(160, 160, 160), true);
}

bool NxDrawSolar(int deviceContext, int width, int height, int body, bool picturesOn) {
    LogCall("NxDrawSolar " + std::to_string(body) + " " + std::to_string(picturesOn));
    if (!NX_TEST_PICTURES || !picturesOn) return false;
    return DrawBodyPicture(deviceContext, width, height, body);
}

bool NxDrawStellar(int deviceContext, int width, int height, int starIndex, bool picturesOn) {
    LogCall("NxDrawStellar " + std::to_string(starIndex) + " " + std::to_string(picturesOn));
    if (!NX_TEST_PICTURES || !picturesOn) return false;
    return DrawSymbol(deviceContext, width, height, gfx::kWhite, false);
}

bool DrawExternal(int drawingContextObject) {
    LogCall("DrawExternal");
    if (!NX_TEST_EXTERNAL) return false;
    const gfx::DrawingContextObject* object = gfx::FindDrawingContextObject(drawingContextObject);
    if (object == nullptr) return false;
    return DrawExternalObjects(object->dc);
}

bool CalculateExternal(double julianDate, double latitude, double longitude) {
    LogCall("CalculateExternal " + Number(julianDate) + " " + Number(latitude) + " " + Number(longitude));
    if (!NX_TEST_EXTERNAL) return false;
    gExternalSky = {true, julianDate, latitude, longitude};
    return true;
}
