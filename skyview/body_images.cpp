/*
 * Looks up each body's bitmap and size by body index and copies it onto the sky, centred on the
 * body's pixel. The raster operation is chosen by whether colours are inverted.
 */
#include "skyview/body_images.h"

#include <array>

#include "engine/body_state.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/surfaces.h"

namespace {

// Indexed directly by body numbers 0 to 8. Jupiter's picture is 11 wide, but its block is 10 high.
constexpr std::array<BodyImage, kBodyCount - 1> kBodyImages = {{
    {kBitmapSun, 20, 20},
    {kBitmapMercury, 5, 5},
    {kBitmapVenus, 9, 9},
    {kBitmapMars, 7, 7},
    {kBitmapJupiter, 11, 10},
    {kBitmapSaturn, 10, 10},
    {kBitmapUranus, 9, 9},
    {kBitmapNeptune, 7, 7},
    {kBitmapPluto, 5, 5},
}};

}  // namespace

BodyImage BodyImageOf(int body) {
    if (body < 0 || body >= static_cast<int>(kBodyImages.size())) return {};
    return kBodyImages[body];
}

void DrawBodyImage(gfx::Handle dc, const SkySurfaces& surfaces, const BodyImage& image, int x, int y,
                   int blockHeight, gfx::RasterOp op) {
    if (image.resourceId == 0) return;
    // The Sun's width of 20 gives a half of 10, so its block starts 10 pixels left of and above
    // (x, y). Odd widths round down, so a width of 5 gives 2.
    const int half = image.width / 2;
    gfx::BlockCopy(dc, x - half, y - half, image.width, blockHeight, BitmapDc(surfaces, image.resourceId), 0, 0, op);
}

gfx::RasterOp BodyImageOp(bool invertColours) { return invertColours ? gfx::SRCINVERT : gfx::SRCPAINT; }
