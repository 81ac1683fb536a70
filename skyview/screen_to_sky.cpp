#include "skyview/screen_to_sky.h"

#include <optional>
#include <utility>

#include "engine/numeric.h"
#include "skyview/projection.h"
#include "skyview/view_operations.h"

namespace {

enum class Axis { kAzimuth, kAltitude };

struct SearchPass {
    Axis axis;
    double halfRange;  // degrees either side of the value found so far; 0 for a full sweep
    double step;       // degrees
};

// The first two passes sweep the whole sky a degree at a time, the rest refine.
constexpr SearchPass kPasses[] = {
    {Axis::kAzimuth, 0.0, 1.0},  {Axis::kAltitude, 0.0, 1.0}, {Axis::kAzimuth, 5.0, 0.1},
    {Axis::kAltitude, 5.0, 0.1}, {Axis::kAzimuth, 4.0, 0.1},  {Axis::kAltitude, 4.0, 0.1},
    {Axis::kAzimuth, 2.0, 0.05}, {Axis::kAltitude, 2.0, 0.05},
};

// Steps one coordinate from `from` (inclusive) to `to` (exclusive) and keeps the
// candidate whose screen coordinate is nearest the tapped one; the earliest wins ties.
std::optional<double> SearchAxis(SkyViewState& state, Axis axis, double fixed, double from, double to,
                                 double step, int px, int py) {
    if (from > to) std::swap(from, to);
    double scale = PixelScale(state);
    double bestDistance = 1e20;
    std::optional<double> best;
    int count = static_cast<int>((to - from) / step + 0.5);
    for (int i = 0; i < count; ++i) {
        double candidate = from + i * step;
        double altitude = axis == Axis::kAzimuth ? fixed : candidate;
        double azimuth = axis == Axis::kAzimuth ? candidate : fixed;
        ProjectedPoint point = Project(state, ToRadians(altitude), ToRadians(azimuth), scale);
        ScreenPoint screen = ToScreen(state, point.x, point.y);
        double difference = 0.0;
        if (axis == Axis::kAzimuth) {
            if (!IsInFront(point.depth) || screen.x <= 0 || screen.x >= state.screenWidth) continue;
            difference = screen.x - px;
        } else {
            if (screen.y <= 0 || screen.y >= state.screenHeight) continue;
            difference = screen.y - py;
        }
        double distance = difference * difference;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

}  // namespace

bool ScreenToSky(SkyViewState& state, int px, int py) {
    double azimuth = 0.0;
    double altitude = 0.0;
    for (const SearchPass& pass : kPasses) {
        bool isAzimuth = pass.axis == Axis::kAzimuth;
        double found = isAzimuth ? azimuth : altitude;
        double from = found - pass.halfRange;
        double to = found + pass.halfRange;
        if (pass.halfRange == 0.0) {
            from = isAzimuth ? 0.0 : -90.0;
            to = isAzimuth ? 360.0 : 90.0;
        }
        std::optional<double> result =
            SearchAxis(state, pass.axis, isAzimuth ? altitude : azimuth, from, to, pass.step, px, py);
        if (!result) return false;
        (isAzimuth ? azimuth : altitude) = *result;
    }
    SetCentre(state, altitude, azimuth);
    return true;
}
