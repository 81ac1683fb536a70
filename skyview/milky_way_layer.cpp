/*
 * Draws the Milky Way as a grid of grey dots. The point table holds pairs, and each pair is one
 * cross-section of the band. Each cross-section that passes the tests is clipped together with the
 * last one kept before it, and the bounding box of the two clipped segments is filled with dots
 * every kMilkyWayDotSpacing pixels.
 */
#include "skyview/milky_way_layer.h"

#include <algorithm>
#include <optional>

#include "engine/milky_way.h"
#include "platform/gfx/gfx.h"
#include "skyview/clipping.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

constexpr gfx::Colour kMilkyWayGrey = gfx::Rgb(128, 128, 128);

void FillDots(gfx::Handle dc, const SkyViewState& state, const CentredSegment& a, const CentredSegment& b) {
    // Fills the whole bounding box of both segments rather than the shape between them. Dots start
    // at left and top and stop before right and bottom; for example, left 0 and right 25 give dots
    // at 0, 10 and 20.
    const int left = std::min({a.x1, a.x2, b.x1, b.x2});
    const int right = std::max({a.x1, a.x2, b.x1, b.x2});
    const int top = std::min({a.y1, a.y2, b.y1, b.y2});
    const int bottom = std::max({a.y1, a.y2, b.y1, b.y2});
    for (int y = top; y < bottom; y += kMilkyWayDotSpacing)
        for (int x = left; x < right; x += kMilkyWayDotSpacing)
            gfx::SetPixel(dc, x + state.halfWidth, y + state.halfHeight, kMilkyWayGrey);
}

}  // namespace

void DrawMilkyWay(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    std::optional<CentredSegment> previous;
    for (int i = 0; i + 1 < kMilkyWayPointCount; i += 2) {
        const Horizontal first = MilkyWayPosition(view.scene.time, i);
        const Horizontal second = MilkyWayPosition(view.scene.time, i + 1);
        const ProjectedPoint p1 = Project(state, first.altitude, first.azimuth, scale);
        const ProjectedPoint p2 = Project(state, second.altitude, second.azimuth, scale);
        // Only the first point's altitude is tested against the horizon, and only the second
        // point's depth against the drawable range.
        if (hideBelow && first.altitude < 0.0) continue;
        if (p2.depth < 0.0 || p2.depth > kLineDepthLimit) continue;

        const CentredSegment section{CentredX(p1), CentredY(p1), CentredX(p2), CentredY(p2)};
        // A skipped cross-section leaves `previous` unchanged, so the next one kept is paired with
        // the last one kept, bridging the gap.
        if (previous) {
            const ClippedSegment current = ClipSegment(state, section);
            const ClippedSegment before = ClipSegment(state, *previous);
            if (current.accepted && before.accepted) FillDots(dc, state, current.segment, before.segment);
        }
        // The unclipped section is kept and clipped again on the next step.
        previous = section;
    }
}
