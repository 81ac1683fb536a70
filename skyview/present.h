#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The render-and-present cycle that ends every change of the view: asks the shell
// to hide the taskbar and input-panel button, renders the frame into the off-screen
// surface when it is stale (under the wait cursor when hourglassCursor is on), copies
// it to the window (in red mode as red shades only) and copies the view centre into
// the settings.
void Present(SkyView& view, Settings& settings, gfx::Handle windowDc);

// Present with the picture marked stale first: the frame is drawn anew.
void RenderAndPresent(SkyView& view, Settings& settings, gfx::Handle windowDc);

// The same cycle with the picture as it is, even when stale: copies the off-screen
// surface again, which wipes the marks drawn straight onto the window since.
void PresentWithoutRendering(SkyView& view, Settings& settings, gfx::Handle windowDc);
