#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The render-and-present cycle that ends every change of the view: renders the
// frame into the off-screen surface when it is stale, copies it to the window
// (in red mode as red shades only) and copies the view centre into the settings.
void Present(SkyView& view, Settings& settings, gfx::Handle windowDc);
