#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The Sun, the Moon and the planets, with their names when labels are on.
void DrawBodies(SkyView& view, const Settings& settings, gfx::Handle dc);
