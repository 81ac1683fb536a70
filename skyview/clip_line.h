#pragma once
#include "platform/gfx/handle.h"
#include "skyview/clipping.h"

// Draws the on-screen part of a centred segment with the device context's pen.
void ClipLine(gfx::Handle dc, const SkyViewState& state, const CentredSegment& segment);
