#pragma once
#include "platform/gfx/red_shades.h"
#include "platform/gfx/surface.h"

struct Settings;

// Red mode protects night vision only if nothing else reaches the eye: whatever the layers,
// dialogs or the shell drew, the screen is shown in red shades (platform/gfx/red_shades.h).
using gfx::MapToRedShades;
using gfx::RedShadeOf;

// True while the settings ask for red mode.
bool IsRedModeOn(const Settings& settings);
