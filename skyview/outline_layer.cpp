/*
 * Draws the constellation figures as line segments between consecutive vertices of the scene's
 * figure list, where a separator entry starts a new figure. Each vertex gets its pixel from the
 * view frame when LineEndThroughFrame accepts it within the slack from FrameAgreementPx, and from
 * Project otherwise. Segments go through ClipLine with coordinates from CentredX and CentredY.
 */
#include "skyview/outline_layer.h"

#include "engine/constellation_figures.h"
#include "platform/gfx/gfx.h"
#include "skyview/clip_line.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/view_frame.h"

void DrawOutlines(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const FigurePositions& figures = view.scene.figures;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    gfx::Select(dc, view.palette.outlinePen);
    gfx::Select(dc, view.palette.lineBrush);
    gfx::SetBackgroundColour(dc, gfx::kBlack);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);

    // Each vertex through the view frame, or through Project where the frame could
    // disagree with it about the vertex's pixel or side.
    const ViewFrame frame = ViewFrameOf(state, scale);
    const double slack = FrameAgreementPx(scale);
    ProjectedPoint previous;
    for (int i = 0; i < kFigurePointCount; ++i) {
        bool startsFigure = false;
        // A separator is skipped, and the vertex after it draws no segment but becomes the start
        // of the next one. A separator in the last slot ends the loop.
        if (figures[i].azimuth == kFigureSeparatorValue) {
            if (++i >= kFigurePointCount) break;
            startsFigure = true;
        }
        const CataloguePosition& vertex = figures[i];
        const std::optional<ProjectedPoint> near = LineEndThroughFrame(frame, {vertex.north, vertex.east, vertex.up}, slack);
        const ProjectedPoint point = near ? *near : Project(state, vertex.altitude, vertex.azimuth, scale);
        // Whether the segment is drawn depends only on its end vertex. That vertex must not start
        // a figure, must not be hidden below the horizon, and must have a depth within 0 to
        // kLineDepthLimit.
        const bool drawable = !startsFigure && !(hideBelow && vertex.altitude < 0.0f) && point.depth >= 0.0 &&
                              point.depth <= kLineDepthLimit;
        if (drawable)
            ClipLine(dc, state, {CentredX(previous), CentredY(previous), CentredX(point), CentredY(point)});
        // The previous point is updated even when nothing is drawn, so the next segment starts
        // from this vertex.
        previous = point;
    }
}
