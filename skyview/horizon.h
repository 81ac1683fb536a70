#pragma once
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;
struct SkyViewState;

// Points of the horizon's left half in the clipping frame (centred, y down),
// 80 degrees of azimuth from the view direction; the right half is their mirror.
std::vector<gfx::Point> HorizonPoints(const SkyViewState& state);

// The solid ground when solidHorizon is on, the horizon line otherwise.
void DrawHorizon(SkyView& view, const Settings& settings, gfx::Handle dc);
