/*
 * Draws constellation and bright-star names at their projected positions, with the display
 * switches choosing which table entries are drawn.
 */
#include "skyview/label_layer.h"

#include "engine/constellation_labels.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {
// Names after this entry get a leader line to their text.
constexpr int kLastLabelWithoutLeader = 24;
}  // namespace

// Constellation names fill the table from 0 up to kFirstStarLabel, and star names follow up to
// kLabelCount. With both switches off the range is [kFirstStarLabel, kFirstStarLabel), which draws
// nothing.
LabelRange LabelRangeFor(const Settings& settings) {
    return {IsOn(settings, DisplayFlag::showOutlines) ? 0 : kFirstStarLabel,
            IsOn(settings, DisplayFlag::showStars) ? kLabelCount : kFirstStarLabel};
}

void DrawLabels(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    const LabelRange range = LabelRangeFor(settings);
    for (int i = range.first; i < range.last; ++i) {
        const CataloguePosition& position = view.scene.labels[i];
        if (hideBelow && position.altitude < 0.0f) continue;
        const ProjectedPoint point = Project(state, position.altitude, position.azimuth, scale);
        if (!IsInFront(point.depth) || !IsOnScreen(state, point)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        gfx::Select(dc, view.palette.linePen);
        // Entries 25 onward get a leader line; entries 0 to 24 are drawn without one.
        if (i > kLastLabelWithoutLeader) DrawNameLeader(dc, pixel);
        // The text takes the complement of the pixel already drawn under the point; a black pixel,
        // for example, gives white text. What the earlier layers drew therefore decides the
        // colour.
        gfx::SetTextColour(dc, Complement(gfx::GetPixel(dc, pixel.x, pixel.y)));
        gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
        DrawNameBeside(dc, pixel, LabelAt(i).name);
    }
}
