#include "tools/bitmaps/moon_surface.h"

#include <algorithm>
#include <array>
#include <span>

#include "tools/bitmaps/noise.h"

namespace bitmaps {
namespace {

// The maria, each a union of round patches (selenographic latitude, east longitude, radius,
// in degrees; one degree is about 30 km), with how dark each is on the full Moon.
constexpr SurfaceSpot kImbrium[] = {
    {33, -16, 15.5}, {37, -24, 10}, {44, -31, 5}, {28, -8, 7}, {30, -32, 9}};  // with Sinus Iridum
constexpr SurfaceSpot kSerenitatis[] = {{28, 17.5, 10}, {18, 26, 4}};
constexpr SurfaceSpot kTranquillitatis[] = {{9, 30, 9.5}, {3, 23, 6}, {14, 37, 6}, {4, 37, 5}};
constexpr SurfaceSpot kCrisium[] = {{17, 59, 8.5}};
constexpr SurfaceSpot kFecunditatis[] = {{-4, 52, 8.5}, {-12, 50, 7.5}, {-2, 58, 5}, {1, 43, 4}};
constexpr SurfaceSpot kNectaris[] = {{-15, 35, 5.5}, {-7, 36, 3}};
// Lacus Somniorum, Lacus Mortis, Mare Vaporum, Sinus Medii, Sinus Aestuum
constexpr SurfaceSpot kSmallCentral[] = {{37, 30, 4}, {45, 27, 2.5}, {13, 4, 3.5}, {2, 1, 2.5}, {11, -9, 3.5}};
// Mare Insularum and Mare Cognitum
constexpr SurfaceSpot kInsularum[] = {{8, -31, 7}, {-10, -23, 6}, {-3, -18, 4}};
constexpr SurfaceSpot kNubium[] = {{-21, -16, 9.5}, {-16, -9, 6}, {-26, -22, 6}};
constexpr SurfaceSpot kHumorum[] = {{-24, -39, 6.5}};
constexpr SurfaceSpot kProcellarum[] = {
    {20, -57, 15}, {5, -50, 11}, {-6, -45, 9}, {32, -48, 11}, {42, -56, 8}, {12, -68, 10},
    {-12, -52, 6}, {26, -70, 8}, {-2, -60, 8}, {38, -42, 7}, {50, -48, 5}, {-17, -44, 4}};
constexpr SurfaceSpot kFrigoris[] = {
    {56, -42, 4.5}, {57, -28, 4.5}, {56, -14, 4.5}, {56, 0, 4.5}, {57, 14, 4.5}, {58, 28, 4}, {60, 40, 3.5}};
// Near the limbs: Mare Marginis, Smythii, Humboldtianum, Australe; the crater Grimaldi
constexpr SurfaceSpot kLimbMaria[] = {{13, 86, 4.5}, {-2, 87, 5.5}, {57, 82, 4}, {-44, 84, 5}, {-5, -68.6, 2.8}};

struct Mare {
  std::span<const SurfaceSpot> patches;
  double darkness;  // 1 for the darkest
};

const Mare kMaria[] = {
    {kImbrium, 0.9},     {kSerenitatis, 0.8}, {kTranquillitatis, 1.0}, {kCrisium, 0.95},
    {kFecunditatis, 0.85}, {kNectaris, 0.8},  {kSmallCentral, 0.75},   {kInsularum, 0.7},
    {kNubium, 0.72},     {kHumorum, 0.85},    {kProcellarum, 0.72},    {kFrigoris, 0.7},
    {kLimbMaria, 0.85},
};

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
    {{-43.3, -11.2, 1.5}, 18, 40, 0.3, 1},   // Tycho
    {{9.6, -20.1, 1.6}, 12, 13, 0.34, 2},    // Copernicus
    {{8.1, -38.0, 1.1}, 10, 9, 0.3, 3},      // Kepler
    {{23.7, -47.4, 1.1}, 0, 1, 0.0, 4},      // Aristarchus, the brightest spot
    {{16.1, 46.8, 0.9}, 6, 8, 0.25, 5},      // Proclus
    {{-8.9, 61.1, 1.3}, 0, 1, 0.0, 6},       // Langrenus
    {{16.3, 16.0, 0.8}, 0, 1, 0.0, 7},       // Menelaus, on the shore of Serenitatis
}};

constexpr int kRaySeed = 1201;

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
    const double rayBearing = (i + 0.7 * Hash01(crater.seed, i, kRaySeed)) * 2 * M_PI / crater.rayCount;
    const double widthDeg = 0.5 + 0.8 * Hash01(crater.seed, i + 50, kRaySeed);
    const double length = crater.rayLengthDeg * (0.5 + Hash01(crater.seed, i + 100, kRaySeed));
    const double offDeg = std::remainder(bearing - rayBearing, 2 * M_PI) * across / kDegrees;
    rays = std::max(rays, std::exp(-offDeg * offDeg / (widthDeg * widthDeg)) * std::exp(-distance / length));
  }
  // The rays start beyond the crater's own bright ejecta blanket.
  rays *= SmoothStep(crater.spot.radiusDeg, crater.spot.radiusDeg * 8, distance);
  // A bright halo round the crater, then the rays.
  const double halo = std::exp(-(distance - crater.spot.radiusDeg) / crater.spot.radiusDeg);
  return std::max(light, crater.brightness * std::max(rays, 0.8 * halo));
}

Colour MoonSurface(const SurfacePoint& p) {
  const Vec3 b = p.body;
  const double broad = FractalNoise(b.x * 3 + 3, b.y * 3 + 3, b.z * 3 + 3, 3, 1101);
  const double fine = FractalNoise(b.x * 14, b.y * 14, b.z * 14, 3, 1104);
  const double edge = (FractalNoise(b.x * 8, b.y * 8, b.z * 8, 4, 1102) - 0.5) * 11;
  double mare = 0;
  for (const Mare& m : kMaria) mare = std::max(mare, m.darkness * SpotCoverage(b, m.patches, 5, edge));
  // Highlands: mottled, brighter towards the south; maria: smooth, some darker than others.
  const Colour highland = Mix(Rgb(186, 183, 176), Rgb(226, 223, 216),
                              Clamp01(0.35 * broad + 0.45 * fine + 0.25 * SmoothStep(0, -60, p.latitudeDeg)));
  const Colour lowland = Mix(Rgb(88, 88, 92), Rgb(136, 133, 128), Clamp01(0.8 * broad + 0.2 * fine));
  Colour c = Mix(highland, lowland, mare);
  c = Mix(c, Rgb(84, 84, 88), SpotCoverage(b, kPlato, 0.8));
  double light = 0;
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
