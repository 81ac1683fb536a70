#pragma once
#include <optional>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The Sun, the Moon and the planets, with their names when labels are on.
void DrawBodies(SkyView& view, const Settings& settings, gfx::Handle dc);

// The pixel at which the layer draws body `body` (BodyId), or nothing when it hides the
// body: its switch off, below the horizon where that hides, behind the viewer or off
// the screen.
std::optional<gfx::Point> DrawnBodyPixel(SkyView& view, const Settings& settings, int body);
