#pragma once
#include "skyview/sky_view_state.h"

// Centres the view on the sky position under a tapped pixel, found by
// alternating one-dimensional searches over azimuth and altitude. Returns
// false, leaving the centre alone, when some pass finds no candidate.
bool ScreenToSky(SkyViewState& state, int px, int py);
