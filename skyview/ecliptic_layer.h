#pragma once
#include "platform/gfx/handle.h"

struct SkyView;

// The ecliptic as 24 segments, one per hour of right ascension.
void DrawEcliptic(SkyView& view, gfx::Handle dc);
