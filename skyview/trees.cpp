/*
 * Places trees along the horizon and draws them. ChooseTrees fills the table once with evenly
 * spaced azimuths, each pushed on by a random whole number of radians. DrawTrees projects every
 * azimuth at altitude zero and stretches a 14 by 28 tree image, scaled with the field, onto the
 * surface through its mask.
 */
#include "skyview/trees.h"

#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

constexpr double kHalfTurn = 3.14159264907;
constexpr double kTreesPerHalfTurn = 16.0;
constexpr unsigned kRandomOffsets = 7;  // 0 to 6 radians
constexpr int kTreeWidth = 14, kTreeHeight = 28;
constexpr int kTreeRise = 25;             // the image's top above the horizon, in tree pixels
constexpr double kFieldPerTreePixel = 150.0;

}  // namespace

TreeTable ChooseTrees(platform::Random& random) {
    TreeTable trees;
    for (int j = 0; j < kTreeCount; ++j)
        trees.azimuths[j] = j * kHalfTurn / kTreesPerHalfTurn + static_cast<int>(random.Next() % kRandomOffsets);
    return trees;
}

void DrawTrees(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    // Narrower fields give bigger trees: a half width of 120 and a field of 0.4 give 120 / 60 = 2,
    // so each tree is drawn 28 by 56.
    const float treeScale = static_cast<float>(state.halfWidth / (kFieldPerTreePixel * state.fieldScale));
    const int width = static_cast<int>(kTreeWidth * treeScale);
    const int height = static_cast<int>(kTreeHeight * treeScale);
    const gfx::Handle mask = BitmapDc(view.surfaces, kBitmapTreeMask);
    const gfx::Handle image = BitmapDc(view.surfaces, ColourModeIndex(settings) == kColourDisplayMode
                                                          ? kBitmapTreeColour
                                                          : kBitmapTreePlain);
    for (const double azimuth : view.trees.azimuths) {
        const ProjectedPoint point = Project(state, 0.0, azimuth, scale);
        if (!IsInFront(point.depth)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        // The image top stands 25 tree pixels above the horizon point, so the last 3 of its 28
        // rows fall below the line.
        const int top = static_cast<int>(pixel.y - kTreeRise * treeScale);
        // A tree wholly off the surface would only be read and thrown away.
        if (pixel.x >= state.screenWidth || pixel.x + width <= 0 || top >= state.screenHeight || top + height <= 0)
            continue;
        // The mask is ANDed in before the image is ORed over it; this order lets the mask decide
        // which background pixels the tree replaces.
        gfx::StretchCopy(dc, pixel.x, top, width, height, mask, 0, 0, kTreeWidth, kTreeHeight, gfx::SRCAND);
        gfx::StretchCopy(dc, pixel.x, top, width, height, image, 0, 0, kTreeWidth, kTreeHeight, gfx::SRCPAINT);
    }
}
