/*
 * Maps image positions onto a globe and shades it. SurfaceAt turns a pixel into a view-frame
 * normal and rotates it by the sub-observer latitude into the globe frame. Latitude and longitude
 * are then read off that rotated vector. GlobeShader combines the surface point with a colour
 * function and LightAt. SpotCoverage measures distances to spots as angles between directions.
 */
#include "tools/bitmaps/sphere.h"

#include <algorithm>

namespace bitmaps {

Vec3 DirectionOf(double latitudeDeg, double longitudeDeg) {
  const double lat = latitudeDeg * kDegrees, lon = longitudeDeg * kDegrees;
  // Longitude 0 points along +z and 90 east along +x: DirectionOf(0, 90) is (1, 0, 0).
  return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// The clamp keeps acos defined when rounding pushes the dot product of two unit vectors just past
// ±1.
double AngleBetweenDeg(Vec3 a, Vec3 b) { return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)) / kDegrees; }

std::optional<SurfacePoint> SurfaceAt(const DiscPlacement& disc, const Orientation& facing,
                                      double x, double y) {
  const double u = (x - disc.cx) / disc.rx;
  const double v = -(y - disc.cy) / disc.ry;
  const double rr = u * u + v * v;
  // Outside the ellipse the result is empty, and GlobeShader turns that into a transparent sample.
  if (rr > 1) return std::nullopt;
  SurfacePoint p;
  p.normal = {u, v, std::sqrt(1 - rr)};
  // Turn the view frame so that the sub-observer point sits at the given latitude.
  const double beta = facing.subObserverLatitudeDeg * kDegrees;
  const Vec3 n = p.normal;
  // A rotation about x by beta: with beta at 30 degrees, the centre normal (0, 0, 1) becomes (0,
  // 0.5, 0.866), which is latitude 30.
  Vec3 body = {n.x, n.y * std::cos(beta) + n.z * std::sin(beta), -n.y * std::sin(beta) + n.z * std::cos(beta)};
  const double lon = std::atan2(body.x, body.z) / kDegrees + facing.centralLongitudeDeg;
  p.latitudeDeg = std::asin(std::clamp(body.y, -1.0, 1.0)) / kDegrees;
  p.longitudeDeg = std::remainder(lon, 360.0);
  // body is rebuilt from the final angles so that it includes the central longitude offset, which
  // the rotation alone leaves out.
  p.body = DirectionOf(p.latitudeDeg, p.longitudeDeg);
  return p;
}

double LightAt(const Lighting& light, const SurfacePoint& point) {
  const double diffuse = std::max(0.0, Dot(point.normal, Normalised(light.towardsLight)));
  // The factor is 1 at the disc centre (normal.z 1) and 1 - limbDarkening at the edge.
  const double limb = 1 - light.limbDarkening * (1 - point.normal.z);
  return (light.ambient + (1 - light.ambient) * diffuse) * limb;
}

Shader GlobeShader(const DiscPlacement& disc, const Orientation& facing, const Lighting& light,
                   std::function<Colour(const SurfacePoint&)> surface) {
  return [=](double x, double y) -> Sample {
    const auto point = SurfaceAt(disc, facing, x, y);
    if (!point) return {};
    return {surface(*point) * LightAt(light, *point), 1};
  };
}

double SpotCoverage(Vec3 point, std::span<const SurfaceSpot> spots, double softnessDeg,
                    double edgeShiftDeg) {
  double coverage = 0;
  for (const SurfaceSpot& spot : spots) {
    const double d = AngleBetweenDeg(point, DirectionOf(spot.latitudeDeg, spot.longitudeDeg));
    const double edge = spot.radiusDeg + edgeShiftDeg;
    // The edge is centred on radius plus shift: radius 10 with softness 4 gives coverage 1 within
    // 8 degrees and 0 beyond 12; the maximum over spots forms their union.
    coverage = std::max(coverage, SmoothStep(edge + softnessDeg / 2, edge - softnessDeg / 2, d));
  }
  return coverage;
}

// towardsLight is normalised in LightAt; the other values are an ambient of 0.3 and a limb
// darkening of 0.1.
Lighting PlanetLighting() { return {{-0.45, 0.4, 1.0}, 0.3, 0.1}; }

}  // namespace bitmaps
