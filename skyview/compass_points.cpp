/*
 * Labels the horizon with the eight compass point names: each is projected at altitude zero,
 * skipped when behind the viewer, and centred in a small box with the label pen and colour.
 */
#include "skyview/compass_points.h"

#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {
// An eighth of a turn, so name j sits at j times 45 degrees: N at 0, E at 90, W at 270.
constexpr double kEighthTurn = 3.14159264907 / 4.0;
constexpr int kNameBoxHalfSize = 16;
}  // namespace

void DrawCompassPoints(SkyView& view, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    gfx::Select(dc, view.palette.labelPen);
    for (std::size_t j = 0; j < kCompassPointNames.size(); ++j) {
        const ProjectedPoint point = Project(state, 0.0, j * kEighthTurn, scale);
        if (!IsInFront(point.depth)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
        gfx::SetTextColour(dc, view.palette.colours.label);
        gfx::Rect box{pixel.x - kNameBoxHalfSize, pixel.y - kNameBoxHalfSize, pixel.x + kNameBoxHalfSize,
                      pixel.y + kNameBoxHalfSize};
        gfx::DrawTextInRect(dc, kCompassPointNames[j], box,
                            gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
    }
}
