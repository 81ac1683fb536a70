/*
 * Renders one frame into the off-screen device context. The background goes first, either a plain
 * fill or the twilight gradient chosen by the Sun's altitude. Then the view state is normalised,
 * and the background colours behind the text lines and popup are sampled before any layer can
 * touch those pixels. Either the orrery or the sky layers follow, each drawn over the ones before
 * it, and the overlay text comes last.
 */
#include "skyview/render_frame.h"

#include <algorithm>

#include "engine/numeric.h"
#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/bodies_layer.h"
#include "skyview/compass_points.h"
#include "skyview/ecliptic_layer.h"
#include "skyview/gauge.h"
#include "skyview/grid_layer.h"
#include "skyview/horizon.h"
#include "skyview/label_layer.h"
#include "skyview/layer_support.h"
#include "skyview/messier_layer.h"
#include "skyview/milky_way_layer.h"
#include "skyview/mount_reticle.h"
#include "skyview/orrery.h"
#include "skyview/outline_layer.h"
#include "skyview/overlay_text.h"
#include "skyview/sights.h"
#include "skyview/sky_view.h"
#include "skyview/star_field.h"
#include "skyview/trees.h"
#include "skyview/user_object_layer.h"
#include "skyview/view_operations.h"

namespace {

// The filled background reaches a little past the surface on every side.
constexpr int kBackgroundOverhang = 4;

// Pixels behind the text lines and the popup, sampled before anything is drawn on
// them, so that a star or a dot of the Milky Way there cannot change the text's colour.
constexpr gfx::Point kTextColourSample{4, 4};
constexpr gfx::Point kTimeLineSample{4, 8};
constexpr gfx::Point kPositionLineSample{4, 24};
constexpr gfx::Point kEquatorLineSample{4, 40};
constexpr gfx::Point kPopupSample{4, 52};
constexpr int kBelowHorizonSampleX = 4;
constexpr int kBelowHorizonSampleRise = 40;  // above the bottom edge

// Black, or white when colours are inverted, fills the surface whenever the colour mode is not the
// colour display or inversion is on.
void DrawBackground(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const SkyViewState& state = view.state;
    const bool inverted = IsOn(settings, DisplayFlag::invertColours);
    if (ColourModeIndex(settings) != kColourDisplayMode || inverted) {
        const gfx::Handle brush = gfx::StockObject(inverted ? gfx::Stock::WhiteBrush : gfx::Stock::BlackBrush);
        gfx::FillRect(dc,
                      {0, 0, state.screenWidth + kBackgroundOverhang, state.screenHeight + kBackgroundOverhang},
                      brush);
        return;
    }
    // The twilight column stretched across the surface: every row takes the colour of
    // its pixel in the column, so each run of equal rows is filled as one rectangle
    // (rows the column does not reach are left alone, as a stretch would leave them).
    const double sunAltitude = ToDegrees(view.scene.bodies[BodyId::Sun].altitude);
    const gfx::Surface* column = gfx::DcSurface(BitmapDc(view.surfaces, kBitmapTwilight));
    // Without the twilight bitmap the surface is left as it was.
    if (column == nullptr) return;
    // The returned column index is used directly as the pixel x in the bitmap.
    const int x = TwilightColumn(sunAltitude);
    const int rows = std::min(state.screenHeight, column->height);
    int runStart = 0;
    // Example: with column rows A, A, B and rows 3, row 1 matches and continues, row 2 differs and
    // fills rows 0–1 in A, and row 3 equals rows and flushes row 2 in B. With rows 0 nothing is
    // filled.
    for (int row = 1; row <= rows; ++row) {
        const gfx::Colour colour = gfx::SurfacePixel(*column, x, runStart);
        if (row < rows && gfx::SurfacePixel(*column, x, row) == colour) continue;
        const gfx::Handle brush = gfx::CreateBrush(colour);
        gfx::FillRect(dc, {0, runStart, state.screenWidth, row}, brush);
        gfx::DeleteObject(brush);
        runStart = row;
    }
}

gfx::Colour Sample(gfx::Handle dc, gfx::Point at) { return gfx::GetPixel(dc, at.x, at.y); }

void DrawExternalObjects(const SkyView& view, const Settings& settings) {
    // Drawn onto the separate object surface, not the frame's dc.
    if (NxExternalAvailable() && IsOn(settings, DisplayFlag::externalObjects))
        DrawExternal(view.surfaces.offscreenObject);
}

void DrawSkyLayers(SkyView& view, const Settings& settings, gfx::Handle dc) {
    if (IsOn(settings, DisplayFlag::showGrid)) DrawGrid(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showMilkyWay)) DrawMilkyWay(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showOutlines)) DrawOutlines(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showLabels)) DrawLabels(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showEcliptic)) DrawEcliptic(view, dc);
    // The sights mark the screen centre and are drawn before the stars, which can cover them.
    if (IsOn(settings, DisplayFlag::showSights))
        DrawSights(view, dc, view.state.halfWidth, view.state.halfHeight, false);
    if (IsOn(settings, DisplayFlag::showStars)) DrawStarField(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showMessier)) DrawMessierObjects(view, settings, dc);
    // User objects are drawn whenever the catalogue has them, with no display flag.
    if (view.scene.catalogue.userObjects.available) DrawUserObjects(view, settings, dc);
    DrawExternalObjects(view, settings);
    DrawBodies(view, settings, dc);
    DrawHorizon(view, settings, dc);
    // Sampled after the horizon and before the trees, compass points, gauge and reticle, so those
    // cannot change it.
    view.backgrounds.belowHorizon =
        gfx::GetPixel(dc, kBelowHorizonSampleX, view.state.screenHeight - kBelowHorizonSampleRise);
    if (IsOn(settings, DisplayFlag::showTrees) && IsOn(settings, DisplayFlag::solidHorizon))
        DrawTrees(view, settings, dc);
    if (IsOn(settings, DisplayFlag::showCompassPoints)) DrawCompassPoints(view, dc);
    if (IsOn(settings, DisplayFlag::showGauge)) DrawGauge(view, dc);
    DrawMountReticle(view, dc);
}

}  // namespace

// Later tests override earlier ones. Examples: −10° gives 3, −6° and −4° give 4, 0° gives 2, 4°
// gives 1 and 8° gives 0, while −8° itself stays 3.
int TwilightColumn(double sunAltitudeDegrees) {
    int column = 3;
    if (sunAltitudeDegrees > -8.0 && sunAltitudeDegrees <= -4.0) column = 4;
    if (sunAltitudeDegrees > -4.0 && sunAltitudeDegrees < 4.0) column = 2;
    if (sunAltitudeDegrees >= 4.0) column = 1;
    if (sunAltitudeDegrees >= 8.0) column = 0;
    return column;
}

void RenderFrame(SkyView& view, Settings& settings, gfx::Handle dc) {
    DrawBackground(view, settings, dc);
    // The background takes the Sun's altitude from the scene, not from the view state, so it can
    // be drawn before this normalisation.
    Normalise(view.state, view.scene.time);
    view.backgrounds.textColour = Sample(dc, kTextColourSample);
    view.backgrounds.timeLine = Sample(dc, kTimeLineSample);
    view.backgrounds.positionLine = Sample(dc, kPositionLineSample);
    view.backgrounds.equatorLine = Sample(dc, kEquatorLineSample);
    view.backgrounds.popup = Sample(dc, kPopupSample);

    if (IsOn(settings, DisplayFlag::orreryMode))
        DrawOrrery(view, settings, dc);
    else
        DrawSkyLayers(view, settings, dc);
    DrawOverlayText(view, settings, dc);
}
