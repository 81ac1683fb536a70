#pragma once
#include "platform/gfx/colour.h"

struct Settings;

// The side views draw on the dialogs' black, not on the sky: their bodies take the
// star colour of the colour mode without its inversion, which would make them black.
gfx::Colour SideViewStarColour(const Settings& settings);
