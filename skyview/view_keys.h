#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct SkyViewState;
struct Settings;

// Key codes as the window delivers them: letters are their capitals.
inline constexpr int kKeyShift = 0x10;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;

// What a key asks of the view. The time keys are the clock's: the window passes
// them on.
enum class ViewKeyResult {
    NotMine,      // default handling
    Done,         // the view has changed and presented what it had to
    StepForward,  // the time moves on by one step
    StepBack,     // the time moves back by one step
    ReadClock,    // the time is set from the device clock and the sky recomputed
};

// A key pressed: Shift is remembered; the arrows pan (5 degrees with Shift, 1 without)
// or, with cursorPadTimeZoom, zoom and step the time; N, E, S, W, H and Z turn the view
// to the compass points, the horizon and the zenith; C reads the clock.
ViewKeyResult ViewKeyDown(SkyView& view, Settings& settings, gfx::Handle windowDc, int key);

// A key released: only Shift matters.
void ViewKeyUp(SkyViewState& state, int key);
