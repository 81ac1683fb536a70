#pragma once
// Red light keeps the eye adapted to the dark (night vision) only if nothing else reaches it.
// A screen in red shades has every pixel replaced by a brightness in red alone: its red, or a
// quarter of its green and blue together when that is more. So reds pass unchanged, white and
// grey keep their brightness, blue stars and pictures stay visible, and cyan shows at half
// brightness.
#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"

namespace gfx {

Colour RedShadeOf(Colour colour);

// Maps the pixels of the area (clipped to the surface) to their red shades.
void MapToRedShades(Surface& surface, const Rect& area);
void MapToRedShades(Surface& surface);

}  // namespace gfx
