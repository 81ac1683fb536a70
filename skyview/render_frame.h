#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// Column of the sky-gradient bitmap for the Sun's altitude in degrees: 0 in full
// day, 1 with the Sun low, 2 around sunrise and sunset, 4 in twilight, 3 at night.
int TwilightColumn(double sunAltitudeDegrees);

// Renders the whole frame into the device context (the off-screen surface): the
// background, then either the orrery or every sky layer in its order, then the
// overlay text.
void RenderFrame(SkyView& view, Settings& settings, gfx::Handle dc);
