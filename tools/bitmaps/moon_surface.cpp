#include "tools/bitmaps/moon_surface.h"

#include <array>

#include "tools/bitmaps/noise.h"

namespace bitmaps {
namespace {

// The maria, each a union of round patches (selenographic latitude, east longitude, radius,
// in degrees; one degree is about 30 km).
constexpr std::array<SurfaceSpot, 44> kMaria = {{
    // Mare Imbrium, with Sinus Iridum on its north-west shore
    {33, -16, 16.5}, {37, -24, 10}, {44, -31, 5}, {28, -8, 7},
    // Mare Serenitatis
    {28, 17.5, 10.5},
    // Lacus Somniorum and Mare Vaporum
    {37, 30, 4}, {13, 4, 4.5},
    // Mare Tranquillitatis
    {9, 30, 10}, {3, 23, 6}, {14, 37, 6}, {4, 37, 5},
    // Mare Crisium
    {17, 59, 8.5},
    // Mare Fecunditatis
    {-4, 52, 8.5}, {-12, 50, 8}, {-2, 58, 5},
    // Mare Nectaris
    {-15, 35, 5.5},
    // Sinus Medii and Sinus Aestuum
    {2, 1, 3.5}, {11, -9, 4.5},
    // Mare Insularum and Mare Cognitum
    {8, -31, 8}, {-10, -23, 6},
    // Mare Nubium
    {-21, -16, 10}, {-16, -9, 6}, {-26, -22, 6},
    // Mare Humorum
    {-24, -39, 6.5},
    // Oceanus Procellarum
    {20, -57, 15}, {5, -50, 11}, {-6, -45, 9}, {32, -48, 11}, {42, -56, 8}, {12, -68, 10},
    {-12, -52, 6}, {26, -70, 8}, {-2, -60, 8}, {38, -42, 7},
    // Mare Frigoris, a narrow band across the north
    {56, -42, 4.5}, {57, -28, 5}, {56, -14, 5}, {56, 0, 5}, {57, 14, 5}, {58, 28, 4.5},
    // Near the eastern limb: Mare Marginis, Mare Smythii, Mare Humboldtianum; Grimaldi in the west
    {13, 86, 4.5}, {-2, 87, 5.5}, {57, 82, 4}, {-5, -68.6, 2.8},
}};

// Dark-floored crater Plato, darker than its surroundings.
constexpr std::array<SurfaceSpot, 1> kPlato = {{{51.6, -9.4, 1.8}}};

struct RayedCrater {
  SurfaceSpot spot;      // the bright crater itself
  int rayCount;
  double rayLengthDeg;   // scale of the fading of the rays
  double brightness;
  int seed;
};

constexpr std::array<RayedCrater, 7> kRayedCraters = {{
    {{-43.3, -11.2, 1.6}, 16, 38, 0.55, 1},  // Tycho
    {{9.6, -20.1, 1.6}, 12, 12, 0.4, 2},     // Copernicus
    {{8.1, -38.0, 1.1}, 10, 9, 0.35, 3},     // Kepler
    {{23.7, -47.4, 1.0}, 0, 1, 0.0, 4},      // Aristarchus, the brightest spot
    {{16.1, 46.8, 0.9}, 6, 8, 0.3, 5},       // Proclus
    {{-8.9, 61.1, 1.3}, 0, 1, 0.0, 6},       // Langrenus
    {{-2.7, -28.0, 0.8}, 0, 1, 0.0, 7},      // Lansberg region spot
}};

double Hash01(int a, int b) { return ValueNoise(a * 1.37 + 0.5, b * 2.11 + 0.5, 0.5, 1201); }

// Brightness added by a crater and its ray system at a point.
double CraterLight(Vec3 point, const RayedCrater& crater) {
  const Vec3 centre = DirectionOf(crater.spot.latitudeDeg, crater.spot.longitudeDeg);
  const double distance = AngleBetweenDeg(point, centre);
  double light = SmoothStep(crater.spot.radiusDeg * 1.2, crater.spot.radiusDeg * 0.6, distance);
  if (crater.rayCount == 0 || distance < crater.spot.radiusDeg * 0.8) return light;
  // Bearing of the point seen from the crater, in a local east/north frame.
  const Vec3 east = Normalised(Cross({0, 1, 0}, centre));
  const Vec3 north = Cross(centre, east);
  const double bearing = std::atan2(Dot(point, east), Dot(point, north));
  const double across = std::sin(distance * kDegrees);
  double rays = 0;
  for (int i = 0; i < crater.rayCount; ++i) {
    const double rayBearing = (i + 0.7 * Hash01(crater.seed, i)) * 2 * M_PI / crater.rayCount;
    const double widthDeg = 1.0 + 1.5 * Hash01(crater.seed, i + 50);
    const double length = crater.rayLengthDeg * (0.5 + Hash01(crater.seed, i + 100));
    const double offDeg = std::remainder(bearing - rayBearing, 2 * M_PI) * across / kDegrees;
    rays = std::max(rays, std::exp(-offDeg * offDeg / (widthDeg * widthDeg)) * std::exp(-distance / length));
  }
  // A bright halo round the crater, then the rays.
  const double halo = std::exp(-(distance - crater.spot.radiusDeg) / (crater.spot.radiusDeg * 2));
  return std::max(light, crater.brightness * std::max(rays, 0.6 * halo));
}

Colour MoonSurface(const SurfacePoint& p) {
  const Vec3 b = p.body;
  const double texture = FractalNoise(b.x * 6 + 3, b.y * 6 + 3, b.z * 6 + 3, 5, 1101);
  const double edge = (FractalNoise(b.x * 9, b.y * 9, b.z * 9, 3, 1102) - 0.5) * 5;
  const double mare = SpotCoverage(b, kMaria, 4, edge);
  const Colour highland = Mix(Rgb(178, 175, 168), Rgb(222, 219, 212), texture);
  const Colour lowland = Mix(Rgb(92, 92, 96), Rgb(128, 126, 124), texture);
  Colour c = Mix(highland, lowland, mare);
  c = Mix(c, Rgb(84, 84, 88), SpotCoverage(b, kPlato, 0.8));
  // Small fresh craters speckle the whole surface.
  const double speckle = SmoothStep(0.74, 0.82, ValueNoise(b.x * 70, b.y * 70, b.z * 70, 1103));
  double light = 0.5 * speckle;
  for (const RayedCrater& crater : kRayedCraters) light = std::max(light, CraterLight(b, crater));
  return Mix(c, Rgb(250, 250, 246), light);
}

}  // namespace

Shader MoonShader(const DiscPlacement& disc) {
  // The full Moon is lit from behind the viewer: almost no shading towards the limb.
  const Lighting light = {{0, 0, 1}, 1.0, 0.1};
  return GlobeShader(disc, {}, light, MoonSurface);
}

}  // namespace bitmaps
