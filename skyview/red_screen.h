#pragma once
#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"

struct Settings;

// Red mode protects night vision only if nothing else reaches the eye. Whatever
// the layers, dialogs or the shell drew, the screen is shown with every pixel
// replaced by a brightness in red alone: its red, or a quarter of its green and
// blue together when that is more. So the palette's own reds pass unchanged,
// white and grey keep their brightness, blue stars and pictures stay visible,
// and cyan (texts in the complement of the inverted red sky) shows at half
// brightness, readable against that sky instead of vanishing into it.
gfx::Colour RedShadeOf(gfx::Colour colour);

// Maps the pixels of the area (clipped to the surface) to their red shades.
void MapToRedShades(gfx::Surface& surface, const gfx::Rect& area);
void MapToRedShades(gfx::Surface& surface);

// True while the settings ask for red mode.
bool IsRedModeOn(const Settings& settings);

// The device screen as it is to be shown: mapped to red shades in red mode, as is otherwise.
gfx::Surface ShownScreen(const gfx::Surface& deviceScreen, const Settings& settings);
