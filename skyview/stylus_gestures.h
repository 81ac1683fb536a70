#pragma once
#include <string_view>

#include "platform/gfx/handle.h"
#include "skyview/gauge.h"

struct SkyView;
struct SkyViewState;
struct Settings;

// Presses farther than this (pixels, along either axis) from where they began are drags.
inline constexpr int kTapTolerancePx = 7;
// Moves farther than this show the drag circles and cancel the tap-and-hold.
inline constexpr int kDragFeedbackPx = 16;

// The zoom a drag of `distance` pixels (the larger of the two axes) offers; `leftwards`
// when the stylus lies left of where the press began. An empty text offers nothing and
// leaves the factor chosen so far.
struct DragZoom {
    std::string_view text;
    float factor = 1.0f;
};
DragZoom ChooseDragZoom(int distance, bool leftwards);

// Button down at (x, y): the press begins here. The window starts its hold timer.
void StylusDown(SkyViewState& state, int x, int y);

// The stylus moved to (x, y) while pressed: wipes the previous marks, draws the drag
// circles and the zoom text straight onto the window, and remembers the factor.
// Ignored in orrery mode.
struct DragFeedback {
    bool cancelsHold = false;  // the move went far enough to cancel the hold timer
    std::string_view zoomText;
};
DragFeedback StylusMove(SkyView& view, Settings& settings, gfx::Handle windowDc, int x, int y);

// Button up at (x, y); the window has cancelled its hold timer. A drag divides the field
// by the chosen factor and recentres on where it began, a tap recentres on the tapped
// point (with the sights drawn there), a tap on the gauge turns the view; after a
// tap-and-hold popup nothing happens. Ignored in orrery mode.
void StylusUp(SkyView& view, Settings& settings, gfx::Handle windowDc, int x, int y);

// A tap on the gauge at (tapX, tapY): the strip at the right edge sets the centre
// altitude's whole degrees, the compass beside it the azimuth's; minutes and seconds
// stay. Ignored while the popup is being built. True when the centre changed.
bool GaugeTap(SkyViewState& state);
