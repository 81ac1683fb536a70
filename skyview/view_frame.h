#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

#include "skyview/projection.h"

// A direction in the observer's sky as a unit vector: north, east and up components.
struct SkyVector {
    double north = 0.0;
    double east = 0.0;
    double up = 1.0;
};

// The view's axes in the observer's sky, scaled to pixels: a direction given as a
// unit vector projects with a few products instead of the sines and cosines of
// Project. The result is Project's (x and y in pixels from the centre, y up, and
// the depth) to within rounding: Project keeps single precision on the way, so the
// two may differ by some 1e-4 pixel at the narrowest field.
struct ViewFrame {
    double rightNorth = 0.0, rightEast = 0.0;                // screen x
    double upNorth = 0.0, upEast = 0.0, upUp = 0.0;          // screen y
    double depthNorth = 0.0, depthEast = 0.0, depthUp = 0.0; // depth

    ProjectedPoint Project(const SkyVector& d) const {
        return {d.north * rightNorth + d.east * rightEast, d.north * upNorth + d.east * upEast + d.up * upUp,
                d.north * depthNorth + d.east * depthEast + d.up * depthUp};
    }
};

// The frame of the view's current centre, for `scale` pixels per radian.
ViewFrame ViewFrameOf(const SkyViewState& state, double scale);

// A direction projected through the frame lands within this many pixels of where
// Project puts it from the direction's altitude and azimuth, even when the
// direction is kept in single precision: their roundings (up to 2.4e-7 radian for
// a float azimuth, 1.2e-7 for a float direction, 2e-7 for Project's single
// precision) add up to well below it. A decision (which pixel, on or off the
// screen) farther than this from its edge comes out the same through both.
double FrameAgreementPx(double scale);
// The same for the depth (the cosine of the distance from the centre).
inline constexpr double kFrameDepthAgreement = 1e-5;

// A line's end through the frame, where the frame decides as Project would: in front
// or behind, and the pixel each coordinate of the clipping frame truncates to. Nothing
// where a decision lies within `slack` (FrameAgreementPx) of its edge.
std::optional<ProjectedPoint> LineEndThroughFrame(const ViewFrame& frame, const SkyVector& direction, double slack);

// How far a coordinate (pixels, well within the range of long long) lies from the
// nearest whole number, the edge of its pixel.
inline double DistanceToWhole(double v) {
    const double fraction = std::abs(v - static_cast<double>(static_cast<long long>(v)));
    return std::min(fraction, 1.0 - fraction);
}
