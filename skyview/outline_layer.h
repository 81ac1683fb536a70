#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The constellation figures, each a polyline between separators.
void DrawOutlines(SkyView& view, const Settings& settings, gfx::Handle dc);
