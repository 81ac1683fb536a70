#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The user's own objects: a square with a circle, and the name with the labels.
void DrawUserObjects(SkyView& view, const Settings& settings, gfx::Handle dc);
