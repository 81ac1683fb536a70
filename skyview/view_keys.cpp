/*
 * Turns key presses into view changes. Shift is tracked for the larger steps, and the arrows go to
 * zooming and time steps when cursorPadTimeZoom is on, or to panning when it is off. Time steps
 * and the clock reading are only returned, for the window to carry out. Every other key that is
 * handled changes the view and presents before returning Done.
 */
#include "skyview/view_keys.h"

#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

constexpr int kPanDegrees = 1;
constexpr int kShiftPanDegrees = 5;
constexpr double kZoomInFactor = 1.1;
// This is the reciprocal of kZoomInFactor, so a zoom in followed by a zoom out gives back the same
// field scale, to rounding.
constexpr double kZoomOutFactor = 0.9090909090909091;

void TurnTo(SkyView& view, Settings& settings, gfx::Handle windowDc, double altitude, double azimuth) {
    SetCentre(view.state, altitude, azimuth);
    RenderAndPresent(view, settings, windowDc);
}

ViewKeyResult TimeAndZoomKey(SkyView& view, Settings& settings, gfx::Handle windowDc, int key) {
    SkyViewState& state = view.state;
    switch (key) {
        case kKeyLeft: return ViewKeyResult::StepBack;
        case kKeyRight: return ViewKeyResult::StepForward;
        case kKeyUp:
        case kKeyDown:
            // With Shift the factor applies twice, so Up multiplies the scale by 1.21. When the
            // field is already at its limit nothing is presented, but the key still counts as
            // handled.
            if (ScaleField(state, key == kKeyUp ? kZoomInFactor : kZoomOutFactor, state.shiftHeld))
                Present(view, settings, windowDc);
            return ViewKeyResult::Done;
        default: return ViewKeyResult::NotMine;
    }
}

ViewKeyResult PanKey(SkyView& view, Settings& settings, gfx::Handle windowDc, int key) {
    SkyViewState& state = view.state;
    const int step = state.shiftHeld ? kShiftPanDegrees : kPanDegrees;
    switch (key) {
        // Only the pending step is set here. Normalise applies it, adding the altitude step and
        // subtracting the azimuth step, so Left lowers the azimuth and Right raises it.
        case kKeyLeft: state.azimuthStep = step; break;
        case kKeyRight: state.azimuthStep = -step; break;
        case kKeyUp: state.altitudeStep = step; break;
        case kKeyDown: state.altitudeStep = -step; break;
        default: return ViewKeyResult::NotMine;
    }
    RenderAndPresent(view, settings, windowDc);
    return ViewKeyResult::Done;
}

}  // namespace

ViewKeyResult ViewKeyDown(SkyView& view, Settings& settings, gfx::Handle windowDc, int key) {
    SkyViewState& state = view.state;
    // These are read before the switch so that the compass keys keep the current altitude, and H
    // and Z keep the current azimuth.
    const double altitude = Value(state.centreAltitude), azimuth = Value(state.centreAzimuth);
    switch (key) {
        case kKeyShift: state.shiftHeld = true; return ViewKeyResult::Done;
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown:
            return IsOn(settings, DisplayFlag::cursorPadTimeZoom) ? TimeAndZoomKey(view, settings, windowDc, key)
                                                                  : PanKey(view, settings, windowDc, key);
        case 'C': return ViewKeyResult::ReadClock;
        case 'N': TurnTo(view, settings, windowDc, altitude, 0.0); return ViewKeyResult::Done;
        case 'E': TurnTo(view, settings, windowDc, altitude, 90.0); return ViewKeyResult::Done;
        case 'S': TurnTo(view, settings, windowDc, altitude, 180.0); return ViewKeyResult::Done;
        case 'W': TurnTo(view, settings, windowDc, altitude, 270.0); return ViewKeyResult::Done;
        case 'H': TurnTo(view, settings, windowDc, 0.0, azimuth); return ViewKeyResult::Done;
        case 'Z': TurnTo(view, settings, windowDc, 90.0, azimuth); return ViewKeyResult::Done;
        default: return ViewKeyResult::NotMine;
    }
}

void ViewKeyUp(SkyViewState& state, int key) {
    if (key == kKeyShift) state.shiftHeld = false;
}
