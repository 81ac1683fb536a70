#pragma once
#include <array>

#include "platform/gfx/drawing_context_object.h"
#include "platform/gfx/handle.h"
#include "skyview/star_colours.h"

// One bitmap resource held in a memory device context of its own.
struct BitmapSurface {
    int resourceId = 0;
    gfx::Handle bitmap = gfx::kNoHandle;
    gfx::Handle dc = gfx::kNoHandle;
};

// The bitmap resources the view draws with, in the order they are created.
inline constexpr std::array<int, 15> kViewBitmapIds = {202, 159, 210, 155, 220, 152, 213, 214,
                                                       212, 215, 216, 217, 218, 219, 144};

inline constexpr int kSmallFontHeightPx = 11;
inline constexpr int kLargeFontHeightPx = 14;
inline constexpr int kTerminatorPenWidth = 2;

// What the view draws into and from, created once with the view.
struct SkySurfaces {
    // The view draws straight onto the window's surface rather than onto a surface of its own
    // copied there: for a render to a file, where nothing is shown between frames (a second
    // screen-sized surface is fresh memory to clear, and a copy). Set before CreateSurfaces.
    bool drawsOnWindowSurface = false;
    gfx::Handle offscreenBitmap = gfx::kNoHandle;  // none when drawing on the window's surface
    gfx::Handle offscreenDc = gfx::kNoHandle;
    // The framework object around offscreenDc, handed to the extension library.
    gfx::DrawingContextObjectId offscreenObject = 0;
    gfx::Handle smallFont = gfx::kNoHandle;
    gfx::Handle largeFont = gfx::kNoHandle;
    std::array<BitmapSurface, kViewBitmapIds.size()> bitmaps{};
    // The Moon's terminator pens, independent of the palette.
    gfx::Handle terminatorBlackPen = gfx::kNoHandle;
    gfx::Handle terminatorGreyPen = gfx::kNoHandle;
    StarColourTable starColours;
};

// The memory device context holding a bitmap resource; kNoHandle when it was not created.
gfx::Handle BitmapDc(const SkySurfaces& surfaces, int resourceId);

struct SkyView;
struct Settings;

// Creates the view's drawing resources against the window's device context: the
// stretch-capability check, the fonts, the screen metrics and the off-screen
// surface, the extension library's initialisation, the bitmap surfaces, the
// palette and the star colour table.
void CreateSurfaces(SkyView& view, Settings& settings, gfx::Handle windowDc);

// Releases everything CreateSurfaces made (the view's destruction).
void ReleaseSurfaces(SkyView& view);
