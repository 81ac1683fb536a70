#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;
struct SkyViewState;

// Degrees between neighbouring grid lines: 10 at wide fields, and 5, 2, 1, 0.5,
// 0.2 or 0.1 as the view zooms in, whichever keeps the lines far enough apart.
double GridSpacingDegrees(const SkyViewState& state);

// The altitude-azimuth grid: circles of altitude and lines of azimuth every
// GridSpacingDegrees, clipped like the constellation outlines (the horizon is left
// to its own layer), with the altitude of a few circles written at the left edge
// and the azimuth of a few lines at the bottom edge.
void DrawGrid(SkyView& view, const Settings& settings, gfx::Handle dc);
