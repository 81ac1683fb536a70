#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

inline constexpr int kMilkyWayDotSpacing = 10;  // pixels between the band's dots

// The Milky Way: a grid of grey dots over the band between consecutive cross-sections.
void DrawMilkyWay(SkyView& view, const Settings& settings, gfx::Handle dc);
