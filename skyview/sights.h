#pragma once
#include "platform/gfx/handle.h"

struct SkyView;

// Four diagonal strokes around (x, y); erasing draws them in the sky colour.
void DrawSights(const SkyView& view, gfx::Handle dc, int x, int y, bool erase);
