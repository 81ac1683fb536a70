#include "skyview/view_frame.h"

#include <cmath>

#include "engine/numeric.h"

namespace {
constexpr double kAgreementPerScale = 4e-6;  // pixels per pixel of scale
constexpr double kAgreementFloor = 1e-6;     // pixels
}  // namespace

ViewFrame ViewFrameOf(const SkyViewState& state, double scale) {
    AngleValue azimuth = state.centreAzimuth, altitude = state.centreAltitude;
    const double a0 = ToRadians(Value(azimuth)), h0 = ToRadians(Value(altitude));
    const double cosA = std::cos(a0), sinA = std::sin(a0), cosH = std::cos(h0), sinH = std::sin(h0);
    // Project gives x = -cos h sin(A - A0), y = sin h cos h0 - cos h cos(A - A0) sin h0 and
    // depth = sin h sin h0 + cos h cos(A - A0) cos h0, x and y times the scale; with
    // north = cos h cos A, east = cos h sin A and up = sin h:
    ViewFrame frame;
    frame.rightNorth = sinA * scale;
    frame.rightEast = -cosA * scale;
    frame.upNorth = -cosA * sinH * scale;
    frame.upEast = -sinA * sinH * scale;
    frame.upUp = cosH * scale;
    frame.depthNorth = cosA * cosH;
    frame.depthEast = sinA * cosH;
    frame.depthUp = sinH;
    return frame;
}

double FrameAgreementPx(double scale) { return scale * kAgreementPerScale + kAgreementFloor; }

std::optional<ProjectedPoint> LineEndThroughFrame(const ViewFrame& frame, const SkyVector& direction, double slack) {
    const ProjectedPoint point = frame.Project(direction);
    if (std::abs(point.depth) < kFrameDepthAgreement || DistanceToWhole(point.x) < slack ||
        DistanceToWhole(point.y) < slack)
        return std::nullopt;
    return point;
}
