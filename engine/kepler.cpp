#include "engine/kepler.h"

#include <cmath>

#include "engine/numeric.h"

namespace {
constexpr double kKeplerTolerance = 1e-6;  // radians
// Newton's method converges in a handful of steps for every e < 1; the cap only
// guards against a non-finite input looping for ever.
constexpr int kMaxKeplerSteps = 50;
}  // namespace

double SolveKepler(double meanAnomaly, double eccentricity, double& eccentricAnomaly) {
    double m = ReduceFullCircle(meanAnomaly);
    double e = m;
    for (int step = 0; step < kMaxKeplerSteps; ++step) {
        double delta = e - eccentricity * std::sin(e) - m;
        if (std::abs(delta) <= kKeplerTolerance) break;
        e -= delta / (1.0 - eccentricity * std::cos(e));
    }
    eccentricAnomaly = e;
    return 2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) * std::tan(e / 2.0));
}
