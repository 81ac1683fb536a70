/*
 * Traces the horizon's left half as points in the centred clipping frame and draws either a line
 * along it or filled ground beneath it. Everything is mirrored about the vertical centre line to
 * give the right half. Both drawers share the points from HorizonPoints, which run outward from
 * the view direction and stop at the left screen edge.
 */
#include "skyview/horizon.h"

#include <cmath>

#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "skyview/clip_line.h"
#include "skyview/clipping.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

// Angles step down from 360 to 280 in tens, giving at most nine points across 80 degrees of
// azimuth.
constexpr int kFirstAngle = 360, kLastAngle = 280, kAngleStep = 10;  // degrees

void DrawHorizonLine(SkyView& view, gfx::Handle dc, const std::vector<gfx::Point>& points) {
    const SkyViewState& state = view.state;
    gfx::Select(dc, view.palette.labelPen);
    gfx::SetBackgroundColour(dc, view.palette.colours.ground);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const gfx::Point a = points[i - 1], b = points[i];
        ClipLine(dc, state, {a.x, a.y, b.x, b.y});
        // Negating x draws the mirrored segment on the right half.
        ClipLine(dc, state, {-a.x, a.y, -b.x, b.y});
    }
}

void DrawGround(SkyView& view, gfx::Handle dc, const std::vector<gfx::Point>& points) {
    const SkyViewState& state = view.state;
    gfx::Select(dc, view.palette.groundPen);
    gfx::Select(dc, view.palette.groundBrush);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const gfx::Point previous = points[i - 1], current = points[i];
        // Each quad joins a drop from the current point straight down to the bottom edge (y =
        // halfHeight in the centred frame) with a rise from the bottom edge under the previous
        // point up to that point. If either drop fails to clip, that strip is skipped.
        const ClippedSegment down = ClipSegment(state, {current.x, current.y, current.x, state.halfHeight});
        const ClippedSegment up = ClipSegment(state, {previous.x, state.halfHeight, previous.x, previous.y});
        if (!down.accepted || !up.accepted) continue;
        const CentredSegment& d = down.segment;
        const CentredSegment& u = up.segment;
        const gfx::Point quad[4] = {{d.x1 + state.halfWidth, d.y1 + state.halfHeight},
                                    {d.x2 + state.halfWidth, d.y2 + state.halfHeight},
                                    {u.x1 + state.halfWidth, u.y1 + state.halfHeight},
                                    {u.x2 + state.halfWidth, u.y2 + state.halfHeight}};
        gfx::DrawPolygon(dc, quad);
        gfx::Point mirror[4];
        // The mirror is taken in screen coordinates, where x becomes screenWidth - x.
        for (int k = 0; k < 4; ++k) mirror[k] = {state.screenWidth - quad[k].x, quad[k].y};
        gfx::DrawPolygon(dc, mirror);
    }
}

}  // namespace

std::vector<gfx::Point> HorizonPoints(const SkyViewState& state) {
    const double scale = PixelScale(state);
    const double sinCentreAltitude = std::sin(ToRadians(state.centreAltitude.value));
    std::vector<gfx::Point> points;
    for (int angle = kFirstAngle; angle >= kLastAngle; angle -= kAngleStep) {
        const double theta = ToRadians(angle);
        // y is the sine of the centre altitude times the cosine. When looking level (altitude 0)
        // every y is 0, so the horizon is a straight line across the middle. At 360 degrees x is
        // 0, and at 280 degrees x is about -0.985 times the scale.
        int x = static_cast<int>(scale * std::sin(theta));
        const int y = static_cast<int>(scale * sinCentreAltitude * std::cos(theta));
        // The first point beyond the left edge is pulled onto the edge and ends the list, so a
        // horizon that runs off the screen always ends exactly at the edge.
        const bool pastEdge = x < -state.halfWidth;
        if (pastEdge) x = -state.halfWidth;
        points.push_back({x, y});
        if (pastEdge) break;
    }
    return points;
}

void DrawHorizon(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const std::vector<gfx::Point> points = HorizonPoints(view.state);
    if (IsOn(settings, DisplayFlag::solidHorizon))
        DrawGround(view, dc, points);
    else
        DrawHorizonLine(view, dc, points);
}
