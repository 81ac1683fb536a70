#pragma once
// Geometry of a globe seen from afar: which surface point lies under an image position, and
// how it is lit. Image y runs downwards; the globe's frame has x to the right, y to the north
// and z towards the viewer.

#include <cmath>
#include <functional>
#include <optional>
#include <span>

#include "tools/bitmaps/render.h"

namespace bitmaps {

constexpr double kDegrees = M_PI / 180;

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Scaled(Vec3 v, double k) { return {v.x * k, v.y * k, v.z * k}; }
inline Vec3 Normalised(Vec3 v) { return Scaled(v, 1 / std::sqrt(Dot(v, v))); }

// Unit vector of a planetocentric latitude and east longitude, in degrees.
Vec3 DirectionOf(double latitudeDeg, double longitudeDeg);

// Angle between two unit vectors, in degrees.
double AngleBetweenDeg(Vec3 a, Vec3 b);

// Where the disc lies in the image, in pixels (ry below rx for a flattened globe).
struct DiscPlacement {
  double cx = 0;
  double cy = 0;
  double rx = 1;
  double ry = 1;
};

// Which face the globe turns to the viewer.
struct Orientation {
  double subObserverLatitudeDeg = 0;  // positive: north pole tilted towards the viewer
  double centralLongitudeDeg = 0;     // east longitude facing the viewer
};

struct SurfacePoint {
  Vec3 normal;  // view frame
  Vec3 body;    // globe frame (north pole +y, longitude 0 towards +z)
  double latitudeDeg = 0;
  double longitudeDeg = 0;  // east, -180 to 180
};

std::optional<SurfacePoint> SurfaceAt(const DiscPlacement& disc, const Orientation& facing,
                                      double x, double y);

// Diffuse light from a direction in the view frame, with an ambient floor and darkening
// towards the limb (0: none).
struct Lighting {
  Vec3 towardsLight = {0, 0, 1};
  double ambient = 1;
  double limbDarkening = 0;
};

// The light falling on a surface point, a factor around 1.
double LightAt(const Lighting& light, const SurfacePoint& point);

// Lit globe of the given surface colours; transparent outside the disc.
Shader GlobeShader(const DiscPlacement& disc, const Orientation& facing, const Lighting& light,
                   std::function<Colour(const SurfacePoint&)> surface);

// A round patch of the surface (a mare, a crater, a cloud), centre and radius in degrees.
struct SurfaceSpot {
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  double radiusDeg = 0;
};

// How far `point` lies inside the union of the spots: 1 well inside, 0 outside, with a soft
// edge `softnessDeg` wide; `edgeShiftDeg` moves the edge outwards (negative: inwards), so a
// noise value passed here makes the outline irregular.
double SpotCoverage(Vec3 point, std::span<const SurfaceSpot> spots, double softnessDeg,
                    double edgeShiftDeg = 0);

// Lighting of the planet pictures: from the upper left and a little in front, so that the
// small discs read as globes.
Lighting PlanetLighting();

}  // namespace bitmaps
