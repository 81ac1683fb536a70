/*
 * Projects altitude-azimuth directions orthographically around the view centre, caching the
 * centre's sines and cosines in the state, and maps projected points to screen pixels.
 */
#include "skyview/projection.h"

#include <cmath>

#include "engine/numeric.h"

namespace {
// The right angle as the projection has always rounded it.
constexpr double kRightAngle = 1.570796327;

// Fills the cache that Project reads; until centreTrigValid is cleared again, every projection
// uses these values even if the centre has moved.
void CacheCentreTrig(SkyViewState& state) {
    double azimuth = ToRadians(Value(state.centreAzimuth));
    double altitude = ToRadians(Value(state.centreAltitude));
    state.cosCentreAzimuth = std::cos(azimuth);
    state.sinCentreAzimuth = std::sin(azimuth);
    state.cosCentreAltitude = std::cos(altitude);
    state.sinCentreAltitude = std::sin(altitude);
    state.centreTrigValid = true;
}
}  // namespace

// Example: halfWidth 120 and fieldScale 0.397 give about 302 pixels per radian; a smaller
// fieldScale zooms in.
double PixelScale(const SkyViewState& state) { return state.halfWidth / state.fieldScale; }

ProjectedPoint Project(SkyViewState& state, double altitude, double azimuth, double scale) {
    double a = azimuth + kRightAngle;
    double b = kRightAngle - altitude;
    // Single precision, as the handheld's software floating point was fastest that way.
    float c = static_cast<float>(std::sin(b));
    float p = static_cast<float>(c * std::cos(a));
    float q = static_cast<float>(c * std::sin(a));
    float z = static_cast<float>(std::cos(b));
    if (!state.centreTrigValid) CacheCentreTrig(state);

    ProjectedPoint point;
    // For a point at the centre itself, x and y come out 0 and depth 1; x falls as azimuth grows
    // past the centre's, which ToScreen mirrors.
    point.x = (p * state.cosCentreAzimuth + q * state.sinCentreAzimuth) * scale;
    float qRotated = static_cast<float>(-p * state.sinCentreAzimuth + q * state.cosCentreAzimuth);
    point.y = (z * state.cosCentreAltitude - qRotated * state.sinCentreAltitude) * scale;
    point.depth = z * state.sinCentreAltitude + qRotated * state.cosCentreAltitude;
    return point;
}

ScreenPoint ToScreen(const SkyViewState& state, double x, double y) {
    return {state.halfWidth - x, state.halfHeight - y};
}

bool IsOnScreen(const SkyViewState& state, const ProjectedPoint& point) {
    return point.x >= -state.halfWidth && point.x <= state.halfWidth && point.y >= -state.halfHeight &&
           point.y <= state.halfHeight;
}
