// Declared in mount_link.h; built into the field library and into its clients module, which both use it.
#include <algorithm>
#include <cmath>

#include "field/mount_link.h"

namespace field {

double SeparationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    constexpr double kDegreesPerHour = 15.0;
    const double d1 = dec1Degrees * kRadiansPerDegree, d2 = dec2Degrees * kRadiansPerDegree;
    const double dRa = (ra1Hours - ra2Hours) * kDegreesPerHour * kRadiansPerDegree;
    // The haversine form keeps arcseconds at small separations.
    const double h = std::pow(std::sin((d1 - d2) / 2.0), 2) + std::cos(d1) * std::cos(d2) * std::pow(std::sin(dRa / 2.0), 2);
    return 2.0 * std::asin(std::min(1.0, std::sqrt(h))) / kRadiansPerDegree;
}

}  // namespace field
