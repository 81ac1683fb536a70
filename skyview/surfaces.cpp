/*
 * Creates and releases the drawing resources the sky view keeps for its lifetime. CreateSurfaces
 * works against the window's device context. It first records whether that device can stretch,
 * then builds the view state from the device size, and only then the off-screen bitmap of that
 * size. ReleaseSurfaces deletes only the handles that are set and resets SkySurfaces to its
 * defaults. BitmapDc finds the memory context of a loaded bitmap by its resource id.
 */
#include "skyview/surfaces.h"

#include <span>

#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"
#include "settings/settings.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kFallbackScreenWidth = 240;
constexpr int kFallbackScreenHeight = 320;
constexpr gfx::Colour kTerminatorGrey = gfx::Rgb(80, 80, 80);

// The bitmap stays selected into its own memory DC for drawing from. ReleaseSurfaces deletes that
// DC before the bitmap.
BitmapSurface LoadBitmapSurface(int resourceId) {
    BitmapSurface surface;
    surface.resourceId = resourceId;
    const std::span<const uint8_t> bytes = BitmapResource(resourceId);
    surface.bitmap = gfx::LoadBitmapFromMemory(bytes.data(), bytes.size());
    surface.dc = gfx::CreateMemoryDc();
    gfx::Select(surface.dc, surface.bitmap);
    return surface;
}

void CheckStretchCapability(Settings& settings, gfx::Handle windowDc) {
    const int caps = gfx::GetDeviceCapability(windowDc, gfx::DeviceCapability::RasterCaps);
    // A negative capability reading counts as no stretching.
    const bool canStretch = caps >= 0 && (caps & gfx::kRasterCanStretch) != 0;
    settings.displayFlags[DisplayFlag::noStretchBlt] = canStretch ? 0 : 1;
    // Without stretching the realistic Moon is switched off as well.
    if (!canStretch) settings.displayFlags[DisplayFlag::realisticMoon] = 0;
}

int DeviceSize(gfx::Handle windowDc, gfx::DeviceCapability which, int fallback) {
    const int size = gfx::GetDeviceCapability(windowDc, which);
    // A zero or negative reading falls back to a 240 by 320 screen.
    return size > 0 ? size : fallback;
}

}  // namespace

gfx::Handle BitmapDc(const SkySurfaces& surfaces, int resourceId) {
    // A linear search of the fixed slots; the first slot with the id wins.
    for (const BitmapSurface& surface : surfaces.bitmaps)
        if (surface.resourceId == resourceId) return surface.dc;
    return gfx::kNoHandle;
}

void CreateSurfaces(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    SkySurfaces& surfaces = view.surfaces;
    CheckStretchCapability(settings, windowDc);
    surfaces.smallFont = gfx::CreateFont(kSmallFontHeightPx, gfx::kFontWeightNormal, "Tahoma");
    surfaces.largeFont = gfx::CreateFont(kLargeFontHeightPx, gfx::kFontWeightNormal, "Tahoma");

    view.state = MakeSkyViewState(DeviceSize(windowDc, gfx::DeviceCapability::Width, kFallbackScreenWidth),
                                  DeviceSize(windowDc, gfx::DeviceCapability::Height, kFallbackScreenHeight));
    // Drawing on the window surface makes no bitmap of its own. The window's selected bitmap goes
    // into the memory DC instead, so both DCs write the same pixels.
    if (!surfaces.drawsOnWindowSurface)
        surfaces.offscreenBitmap = gfx::CreateBitmap(view.state.screenWidth, view.state.screenHeight);
    surfaces.offscreenDc = gfx::CreateMemoryDc();
    gfx::Select(surfaces.offscreenDc, surfaces.drawsOnWindowSurface
                                          ? gfx::SelectedObject(windowDc, gfx::ObjectKind::Bitmap)
                                          : surfaces.offscreenBitmap);
    surfaces.offscreenObject = gfx::RegisterDrawingContextObject(surfaces.offscreenDc);

    NxInit(windowDc);  // the result is not needed: a library that declines simply offers nothing

    // Slot i holds kViewBitmapIds[i], in the order BitmapDc searches them.
    for (std::size_t i = 0; i < kViewBitmapIds.size(); ++i) surfaces.bitmaps[i] = LoadBitmapSurface(kViewBitmapIds[i]);
    surfaces.terminatorBlackPen = gfx::CreatePen(kTerminatorPenWidth, gfx::kBlack);
    surfaces.terminatorGreyPen = gfx::CreatePen(kTerminatorPenWidth, kTerminatorGrey);

    BuildPalette(view.palette, settings, view.systemColours);
    surfaces.starColours = BuildStarColourTable();
}

void ReleaseSurfaces(SkyView& view) {
    SkySurfaces& surfaces = view.surfaces;
    ReleasePalette(view.palette);
    for (BitmapSurface& surface : surfaces.bitmaps) {
        if (surface.dc != gfx::kNoHandle) gfx::DeleteDc(surface.dc);
        if (surface.bitmap != gfx::kNoHandle) gfx::DeleteObject(surface.bitmap);
        // Each slot is emptied, so a second release finds nothing to delete.
        surface = BitmapSurface{};
    }
    // The framework object wraps offscreenDc, so it is released before the DC is deleted.
    if (surfaces.offscreenObject != 0) gfx::ReleaseDrawingContextObject(surfaces.offscreenObject);
    if (surfaces.offscreenDc != gfx::kNoHandle) gfx::DeleteDc(surfaces.offscreenDc);
    for (gfx::Handle object : {surfaces.offscreenBitmap, surfaces.smallFont, surfaces.largeFont,
                               surfaces.terminatorBlackPen, surfaces.terminatorGreyPen})
        if (object != gfx::kNoHandle) gfx::DeleteObject(object);
    surfaces = SkySurfaces{};
}
