#pragma once
#include "skyview/sky_view_state.h"

// A horizontal direction projected orthographically: x and y in pixels from
// the screen centre (y up), depth the cosine of the distance from the centre.
struct ProjectedPoint {
    double x = 0.0;
    double y = 0.0;
    double depth = 0.0;
};

struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
};

// Pixels per radian of the unit sphere for the current field.
double PixelScale(const SkyViewState& state);

// Altitude and azimuth in radians. The centre's sines and cosines are taken
// from the state's cache, which the first call after a normalisation fills.
ProjectedPoint Project(SkyViewState& state, double altitude, double azimuth, double scale);

// Screen pixel of a projected point: azimuth grows to the right, altitude upwards.
ScreenPoint ToScreen(const SkyViewState& state, double x, double y);

inline bool IsInFront(double depth) { return depth > 0.0; }

// True when a projected point lies on the screen rectangle (edges included).
bool IsOnScreen(const SkyViewState& state, const ProjectedPoint& point);
