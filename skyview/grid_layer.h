#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;
struct SkyViewState;

// Degrees between neighbouring grid lines: 10 at wide fields, and 5, 2, 1, 0.5,
// 0.2 or 0.1 as the view zooms in, whichever keeps the lines far enough apart.
double GridSpacingDegrees(const SkyViewState& state);

// Hours of right ascension between neighbouring hour circles for a spacing of declination:
// 1 at wide fields, then 30, 10, 5, 2 and 1 minutes, as close to the spacing as they come.
double RightAscensionSpacingHours(double declinationSpacingDegrees);

// The equatorial grid ("Draw RA/Dec grid"): circles of declination every GridSpacingDegrees
// and hour circles of right ascension every RightAscensionSpacingHours, turned with the sky to
// the scene's sidereal time and latitude, clipped like the constellation outlines, with the
// declination of a few circles written at the left edge (degrees) and the right ascension of
// a few hour circles at the bottom edge (hours). The altitude and azimuth are the gauge's.
void DrawGrid(SkyView& view, const Settings& settings, gfx::Handle dc);
