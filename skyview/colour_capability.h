#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// Displays with fewer bits per pixel cannot show the colour palettes.
inline constexpr int kMinimumColourBitsPerPixel = 5;

// The first paint's look at the display: a display with too few colours is put
// into the standard mode (palette rebuilt, picture marked stale); otherwise the
// settings remember that it is colour capable. Returns whether it is.
bool CheckColourCapability(SkyView& view, Settings& settings, gfx::Handle windowDc);
