/*
 * Turns stylus presses on the sky view into recentring, zooming and gauge turns. StylusDown
 * records where a press began in the shared SkyViewState. StylusMove repaints the last presented
 * frame onto the window, draws the drag circles and zoom text over it, and stores the chosen
 * factor in dragZoomFactor. StylusUp reads that origin and factor to tell a tap from a drag,
 * recentres through ScreenToSky and presents a new frame. It hands taps on the gauge to GaugeTap
 * instead.
 */
#include "skyview/stylus_gestures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/screen_to_sky.h"
#include "skyview/sights.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kZoomOutDistance = 20;
// A drag of 32 to 40 pixels offers x1; 41 fails this test but already passes the x2 test, which
// needs more than 40.
constexpr int kZoomOneLow = 31, kZoomOneHigh = 41;  // exclusive bounds
constexpr int kZoomTwoDistance = 40;
constexpr int kZoomThreeDistance = 80;
constexpr int kZoomTextHalfWidth = 60, kZoomTextTop = 20, kZoomTextBottom = 50;  // from the screen centre

bool InOrrery(const Settings& settings) { return IsOn(settings, DisplayFlag::orreryMode); }

// Makes and deletes its own pen on each call; the old pen is selected back first, so the DC never
// holds a deleted pen.
void DrawCircle(gfx::Handle dc, gfx::Colour colour, int x, int y, int radius) {
    const gfx::Handle pen = gfx::CreatePen(1, colour);
    const gfx::Handle oldPen = gfx::Select(dc, pen);
    gfx::DrawEllipse(dc, {x - radius, y - radius, x + radius, y + radius});
    gfx::Select(dc, oldPen);
    gfx::DeleteObject(pen);
}

// White and black rings one pixel apart, so one of them contrasts with the sky behind. The null
// brush leaves the inside unpainted.
void DrawDragCircles(gfx::Handle dc, int x, int y, int radius) {
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    const gfx::Handle oldBrush = gfx::Select(dc, gfx::StockObject(gfx::Stock::NullBrush));
    DrawCircle(dc, gfx::kWhite, x, y, radius);
    DrawCircle(dc, gfx::kBlack, x, y, radius + 1);
    gfx::Select(dc, oldBrush);
}

// On a fresh device context of the window: its default colours.
void DrawZoomText(gfx::Handle dc, const SkyViewState& state, std::string_view text) {
    gfx::SetTextColour(dc, gfx::kBlack);
    gfx::SetBackgroundColour(dc, gfx::kWhite);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
    gfx::Rect box{state.halfWidth - kZoomTextHalfWidth, state.halfHeight + kZoomTextTop,
                  state.halfWidth + kZoomTextHalfWidth, state.halfHeight + kZoomTextBottom};
    gfx::DrawTextInRect(dc, text, box, gfx::kTextCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
}

}  // namespace

// Worked cases: 30 pixels leftwards passes 20, giving "Zoom -x2" with 0.8, and stays so since 30
// is not over 40. 50 pixels leftwards first gets 0.8, then x2's 1.2 replaces it. 25 pixels
// rightwards matches nothing, so the text is empty.
DragZoom ChooseDragZoom(int distance, bool leftwards) {
    DragZoom zoom;
    if (leftwards && distance > kZoomOutDistance)
        zoom = {"Zoom -x2", 0.8f};
    else if (distance > kZoomOneLow && distance < kZoomOneHigh)
        zoom = {"Zoom x1 ", 1.0f};
    // The longer drags override whatever came before, leftwards or not.
    if (distance > kZoomTwoDistance) zoom = {"Zoom x2 ", 1.2f};
    if (distance > kZoomThreeDistance) zoom = {"Zoom x3 ", 2.0f};
    return zoom;
}

void StylusDown(SkyViewState& state, int x, int y) {
    // The tap point and the drag origin start equal, and the factor is reset to 1, so a press
    // released without moving divides the field by 1.
    state.tapX = state.dragOriginX = x;
    state.tapY = state.dragOriginY = y;
    state.dragZoomFactor = 1.0f;
}

DragFeedback StylusMove(SkyView& view, Settings& settings, gfx::Handle windowDc, int x, int y) {
    if (InOrrery(settings)) return {};
    SkyViewState& state = view.state;
    // The larger axis distance, so the circle's radius reaches the farther coordinate of the
    // stylus.
    const int distance = std::max(std::abs(x - state.dragOriginX), std::abs(y - state.dragOriginY));
    // Repainting the presented frame wipes the previous move's circles and text before the new
    // ones are drawn.
    PresentWithoutRendering(view, settings, windowDc);
    const bool farEnough = distance > kDragFeedbackPx;
    if (farEnough) DrawDragCircles(windowDc, state.dragOriginX, state.dragOriginY, distance);
    const DragZoom zoom = ChooseDragZoom(distance, x < state.dragOriginX);
    // An empty text keeps the previous move's factor: a drag at 45 pixels rightwards (1.2) that
    // comes back to 25 still zooms by 1.2.
    if (!zoom.text.empty()) state.dragZoomFactor = zoom.factor;
    DrawZoomText(windowDc, state, zoom.text);
    return {farEnough, zoom.text};
}

void StylusUp(SkyView& view, Settings& settings, gfx::Handle windowDc, int x, int y) {
    SkyViewState& state = view.state;
    // The release point is stored even when the release is then ignored, so tapX and tapY always
    // hold the last lift.
    state.tapX = x;
    state.tapY = y;
    if (InOrrery(settings)) return;
    // A release after the hold popup only clears the flag; the press is consumed.
    if (state.holdShown) {
        state.holdShown = false;
        return;
    }
    const bool drag =
        std::abs(x - state.dragOriginX) > kTapTolerancePx || std::abs(y - state.dragOriginY) > kTapTolerancePx;
    // A drag acts on where it began, a tap on where the stylus lifted.
    const int tapPointX = drag ? state.dragOriginX : x, tapPointY = drag ? state.dragOriginY : y;
    if (IsOn(settings, DisplayFlag::showGauge) && IsInGaugeArea(state, tapPointX, tapPointY)) {
        // A drag begun on the gauge still applies its zoom before the gauge tap is handled.
        if (drag) state.fieldScale /= state.dragZoomFactor;
        if (GaugeTap(state)) Present(view, settings, windowDc);
        return;
    }
    DrawSights(view, windowDc, state.halfWidth, state.halfHeight, true);
    DrawSights(view, windowDc, tapPointX, tapPointY, false);
    // The point under the drag's start is found in the field it was seen in, then the
    // field changes: the sky the drag began on ends up in the middle.
    ScreenToSky(state, tapPointX, tapPointY);
    if (drag) state.fieldScale /= state.dragZoomFactor;
    Present(view, settings, windowDc);
}

bool GaugeTap(SkyViewState& state) {
    // While the popup is being built the tap is refused, and false keeps StylusUp from presenting.
    if (state.popupBusy) return false;
    const GaugeTapTarget target = GaugeTapCentre(state, state.tapX, state.tapY);
    SetWhole(target.altitude ? state.centreAltitude : state.centreAzimuth, target.wholeDegrees);
    // The centre moved, so its cached trigonometry is marked stale and the next present renders
    // again.
    state.centreTrigValid = false;
    state.needsRender = true;
    return true;
}
