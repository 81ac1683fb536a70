/*
 * Builds one shader per body. Each planet has a surface function that maps a point on the globe
 * (its direction, latitude and longitude) to a colour. The colour is layered from noise, latitude
 * bands, ovals and SurfaceSpot lists. The public shader functions then bind that surface to a
 * disc, a facing and a lighting through GlobeShader. The Sun is drawn directly from pixel
 * distance, with a glow outside its disc. Saturn composites a ring sample with the globe sample at
 * each point. Mercury's crater list is built once in a function-local static and shared by every
 * later call.
 */
#include "tools/bitmaps/planet_surfaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tools/bitmaps/noise.h"

namespace bitmaps {
namespace {

// Noise over the globe; `scale` sets the size of the features (larger: finer).
double GlobeNoise(Vec3 p, double scale, int octaves, int seed) {
  // Offsets of 11, 23 and 37 move the scaled unit sphere to another region of the noise field;
  // with scale 2.5 the point (0, 0, 1) is sampled at (11, 23, 39.5).
  return FractalNoise(p.x * scale + 11, p.y * scale + 23, p.z * scale + 37, octaves, seed);
}

// 1 within `halfWidth` * 0.6 of `centre`, fading to 0 at `halfWidth` (degrees of latitude).
double Band(double latitudeDeg, double centre, double halfWidth) {
  // With centre 12 and halfWidth 7 the weight is 1 for latitudes 7.8 to 16.2 and 0 below 5 or
  // above 19.
  return SmoothStep(halfWidth, halfWidth * 0.6, std::abs(latitudeDeg - centre));
}

// Elliptical storm on a banded planet, in degrees: 0 outside, 1 at the centre.
double OvalDistance(const SurfacePoint& p, double lat, double lon, double halfLon, double halfLat) {
  // std::remainder wraps the difference into -180..180, so an oval near the date line is not
  // split: 170 - (-175) = 345 becomes -15. The result is a normalised distance, 0 at the centre
  // and 1 on the ellipse with half-axes halfLon and halfLat; callers turn it into a weight with
  // SmoothStep.
  const double dLon = std::remainder(p.longitudeDeg - lon, 360.0) / halfLon;
  const double dLat = (p.latitudeDeg - lat) / halfLat;
  return std::sqrt(dLon * dLon + dLat * dLat);
}

// Turns a plain surface function into GlobeShader's std::function argument.
Shader ShaderOf(const DiscPlacement& disc, Orientation facing, Lighting light,
                Colour (*surface)(const SurfacePoint&)) {
  return GlobeShader(disc, facing, light, surface);
}

// The centre is a unit vector in the globe frame, so its distance to a surface point is the angle
// AngleBetweenDeg returns.
struct Crater {
  Vec3 centre;
  double radiusDeg;
};

constexpr int kMercuryCraterCount = 90;
constexpr int kMercuryCraterSeed = 103;

// Craters scattered evenly over the globe, most of them small.
const std::vector<Crater>& MercuryCraters() {
  // Built on the first call and kept afterwards, so the per-pixel surface function does not rehash
  // every crater. The hashes depend only on index and seed, so the list is the same on every run.
  static const std::vector<Crater> craters = [] {
    std::vector<Crater> list;
    for (int i = 0; i < kMercuryCraterCount; ++i) {
      // asin(2u - 1) makes sin(latitude) uniform, which spreads centres evenly by area rather than
      // crowding them at the poles; u = 0.75 gives asin(0.5), or 30 degrees.
      const double lat = std::asin(2 * Hash01(i, 0, kMercuryCraterSeed) - 1) / kDegrees;
      const double lon = 360 * Hash01(i, 1, kMercuryCraterSeed) - 180;
      const double size = Hash01(i, 2, kMercuryCraterSeed);
      // Cubing skews radii towards the small end of 1.5 to 8.5 degrees: size 0.5 gives 1.5 + 7 *
      // 0.125 = 2.375.
      list.push_back({DirectionOf(lat, lon), 1.5 + 7 * size * size * size});
    }
    return list;
  }();
  return craters;
}

Colour MercurySurface(const SurfacePoint& p) {
  const double broad = GlobeNoise(p.body, 2.5, 4, 101);
  const double fine = GlobeNoise(p.body, 14, 3, 102);
  Colour c = Mix(Rgb(124, 116, 108), Rgb(192, 182, 170), SmoothStep(0.3, 0.7, broad));
  c = c * (0.92 + 0.16 * fine);
  // Each crater within reach darkens its floor and brightens its rim, one after another, so
  // overlapping craters compound.
  for (const Crater& crater : MercuryCraters()) {
    const double d = AngleBetweenDeg(p.body, crater.centre) / crater.radiusDeg;
    // The rim fade ends at 1.35 radii, so anything past 1.4 gets nothing from this crater.
    if (d > 1.4) continue;
    // The product of a rise from 0.7 to 1.0 radii and a fall from 1.0 to 1.35 radii peaks on the
    // crater edge (d = 1) and is zero at the centre.
    const double rim = SmoothStep(1.35, 1.0, d) * SmoothStep(0.7, 1.0, d);
    c = Mix(c, c * 0.8, SmoothStep(0.85, 0.6, d));  // shadowed floor
    c = Mix(c, Rgb(206, 198, 188), 0.5 * rim);      // sunlit rim
  }
  return c;
}

Colour VenusSurface(const SurfacePoint& p) {
  const Vec3 b = p.body;
  // The y frequency is 7 against 2 for x and z, so features are thin in latitude and long in
  // longitude, giving east-west cloud streaks.
  const double cloud = FractalNoise(b.x * 2 + 5, b.y * 7 + 5, b.z * 2 + 5, 4, 201);
  const double chevron = GlobeNoise(b, 5, 3, 202);
  Colour c = Mix(Rgb(226, 206, 160), Rgb(250, 240, 212), SmoothStep(0.3, 0.7, cloud));
  return Mix(c, Rgb(236, 224, 190), 0.4 * chevron);
}

// The dark belt south of the equator (Erythraeum, Meridiani, Sabaeus, Tyrrhenum, Cimmerium),
// Syrtis Major reaching north from it, and Acidalium in the north.
constexpr SurfaceSpot kMarsSouthernBelt[] = {
    {-20, -60, 12}, {-24, -40, 13}, {-18, -20, 12}, {-6, -4, 8},   {-11, 12, 11}, {-14, 32, 11},
    {-16, 52, 11},  {-21, 76, 11},  {-18, 98, 12},  {-25, 120, 11}, {-20, 140, 10}};
// Each spot is {latitude, longitude, radius} in degrees; radii shrink as latitude rises, so the
// marking tapers northwards.
constexpr SurfaceSpot kMarsSyrtisMajor[] = {{0, 67, 7}, {8, 69, 6}, {16, 71, 4.5}, {22, 73, 3}};
constexpr SurfaceSpot kMarsAcidalium[] = {{45, -30, 9}, {54, -18, 6}};

// Unlike the other lists, this spot lightens the surface in MarsSurface.
constexpr std::array<SurfaceSpot, 1> kMarsHellas = {{{-42, 70, 11}}};

Colour MarsSurface(const SurfacePoint& p) {
  // Centred noise, in degrees, moves every spot edge and the cap edge together; for example, a
  // noise value of 0.75 pushes edges 3 degrees outwards.
  const double wobble = (GlobeNoise(p.body, 4, 4, 301) - 0.5) * 12;
  // The maximum of the weighted regions, not their sum, is taken, so where Syrtis Major meets the
  // belt the darkness is only that of the stronger one.
  double dark = std::max({0.8 * SpotCoverage(p.body, kMarsSouthernBelt, 10, wobble),
                          SpotCoverage(p.body, kMarsSyrtisMajor, 6, wobble * 0.5),
                          0.85 * SpotCoverage(p.body, kMarsAcidalium, 8, wobble)});
  // Fainter markings elsewhere, fading towards the bright northern plains.
  dark = std::max(dark, 0.45 * SmoothStep(0.5, 0.7, GlobeNoise(p.body, 2, 5, 302)) * SmoothStep(40, 0, p.latitudeDeg));
  Colour c = Mix(Rgb(214, 118, 64), Rgb(226, 150, 96), GlobeNoise(p.body, 6, 3, 303));
  // Since dark is at most 1, markings go at most 85% of the way to the dark colour.
  c = Mix(c, Rgb(112, 66, 48), dark * 0.85);
  c = Mix(c, Rgb(232, 176, 130), SpotCoverage(p.body, kMarsHellas, 8) * 0.6);
  // Only the north gets a cap, with its edge between 70 and 74 degrees and shifted by 40% of the
  // wobble.
  const double cap = SmoothStep(70, 74, p.latitudeDeg + wobble * 0.4);
  return Mix(c, Rgb(248, 246, 242), cap);
}

// Polar-to-equatorial radius ratio; JupiterShader applies it to ry.
constexpr double kJupiterFlattening = 0.935;

// `bandSpread` above 1 moves the bands towards the poles, so that on a tiny image the two dark
// equatorial belts stay apart instead of merging into one smudge.
Colour JupiterSurface(const SurfacePoint& p, double bandSpread) {
  const Vec3 b = p.body;
  // Turbulence shifts the band edges; the noise is stretched along the longitudes.
  const double swirl = FractalNoise(b.x * 3 + 1, b.y * 16 + 1, b.z * 3 + 1, 5, 401) - 0.5;
  // Dividing by bandSpread compresses latitude before the band tests: with spread 1.5, a point at
  // 18 degrees is tested as 12, the north belt's centre, so belts appear further poleward.
  const double lat = p.latitudeDeg / bandSpread + swirl * 5;
  const Colour zone = Rgb(240, 230, 208);
  const Colour equatorialZone = Rgb(234, 212, 172);
  const Colour belt = Rgb(158, 100, 64);
  const Colour polar = Rgb(156, 138, 118);
  // The equatorial tint is full within 3 degrees of the adjusted equator and gone past 8.
  Colour c = Mix(zone, equatorialZone, SmoothStep(8, 3, std::abs(lat)));
  // The maximum keeps overlapping belts from stacking; the weaker weights on the outer belts fade
  // them towards the poles.
  const double belts = std::max({Band(lat, 12, 7), Band(lat, -13, 7.5), 0.6 * Band(lat, 27, 3.5),
                                 0.55 * Band(lat, -29, 3.5), 0.4 * Band(lat, 36, 3),
                                 0.35 * Band(lat, -38, 3)});
  c = Mix(c, belt, belts);
  c = Mix(c, polar, SmoothStep(38, 62, std::abs(lat)));
  // The Great Red Spot in its pale hollow.
  const double d = OvalDistance(p, -22 * bandSpread, 24, 12, 6 * bandSpread);
  // First a pale hollow out to 1.35 oval radii, then the red core over it from 0.95 radii inwards.
  c = Mix(c, Rgb(242, 226, 204), SmoothStep(1.35, 1.0, d) * 0.9);
  c = Mix(c, Rgb(198, 96, 62), SmoothStep(0.95, 0.7, d));
  return c;
}

constexpr double kSaturnFlattening = 0.9;

// One annulus of the ring plane, in units of the ball's equatorial radius, the same units as rho
// in SaturnShader.
struct RingZone {
  double inner;  // in equatorial radii of the ball
  double outer;
  Colour colour;
  double opacity;
};

// Zones are contiguous and ordered by radius; a rho inside 1.24 or past 2.27 falls in no zone and
// leaves the ring sample transparent.
constexpr std::array<RingZone, 4> kSaturnRings = {{
    {1.24, 1.53, Rgb(120, 108, 92), 0.45},   // C ring
    {1.53, 1.95, Rgb(232, 214, 174), 1.0},   // B ring
    {1.95, 2.03, Rgb(40, 36, 30), 0.25},     // Cassini division
    {2.03, 2.27, Rgb(196, 180, 148), 0.9},   // A ring
}};
// Equals the outer radius of the last zone; SaturnShader divides the requested ring radius by it,
// so the A ring's edge lands on ringOuterRadius.
constexpr double kSaturnRingOuter = 2.27;

Colour SaturnBallSurface(const SurfacePoint& p) {
  const double swirl = GlobeNoise(p.body, 8, 3, 501) - 0.5;
  const double lat = p.latitudeDeg + swirl * 3;
  // North belt at full strength and south belt at 70%, each fading to nothing 8 degrees from 18
  // and -20.
  Colour c = Mix(Rgb(236, 214, 162), Rgb(196, 160, 108), std::max(Band(lat, 18, 8), 0.7 * Band(lat, -20, 8)));
  return Mix(c, Rgb(168, 168, 146), SmoothStep(45, 70, std::abs(lat)));
}

Colour UranusSurface(const SurfacePoint& p) {
  // Depends on latitude alone, with no noise: it pales towards the north between 30 and 80
  // degrees.
  return Mix(Rgb(166, 218, 226), Rgb(200, 236, 238), SmoothStep(30, 80, p.latitudeDeg));
}

constexpr std::array<SurfaceSpot, 2> kNeptuneBrightClouds = {{{-30, 32, 5}, {28, -30, 4}}};

Colour NeptuneSurface(const SurfacePoint& p) {
  const double haze = GlobeNoise(p.body, 5, 4, 701);
  Colour c = Mix(Rgb(62, 104, 220), Rgb(84, 130, 236), haze);
  c = Mix(c, Rgb(50, 84, 190), Band(p.latitudeDeg, -45, 10) * 0.6);
  // A dark oval centred at latitude -20, longitude 10, with half-axes of 13 by 7 degrees, solid
  // within 0.7 of its size.
  c = Mix(c, Rgb(24, 44, 130), SmoothStep(1.0, 0.7, OvalDistance(p, -20, 10, 13, 7)));
  // Noise stretched 5 times along y gives east-west streaks; the SmoothStep keeps only high
  // values, and the band at 32 degrees confines them in latitude.
  const double streaks = SmoothStep(0.62, 0.75, FractalNoise(p.body.x * 4, p.body.y * 20, p.body.z * 4, 3, 702));
  c = Mix(c, Rgb(230, 240, 255), streaks * Band(p.latitudeDeg, 32, 8) * 0.8);
  return Mix(c, Rgb(235, 242, 255), SpotCoverage(p.body, kNeptuneBrightClouds, 4));
}

// Longitudes past 180 are allowed because spots are compared as directions; 212 is the same as
// -148.
constexpr std::array<SurfaceSpot, 5> kPlutoHeart = {{
    {25, 176, 17}, {8, 182, 13}, {-8, 186, 8}, {22, 206, 13}, {5, 212, 10},
}};
constexpr std::array<SurfaceSpot, 4> kPlutoDarkBelt = {{
    {-8, 60, 22}, {-12, 100, 24}, {-6, 138, 16}, {-20, 250, 20},
}};

Colour PlutoSurface(const SurfacePoint& p) {
  // Centred noise, scaled to degrees, roughens both spot lists; the heart gets half the shift.
  const double wobble = (GlobeNoise(p.body, 6, 4, 801) - 0.5) * 16;
  Colour c = Mix(Rgb(170, 136, 104), Rgb(210, 184, 150), GlobeNoise(p.body, 4, 4, 802));
  c = Mix(c, Rgb(96, 56, 40), SpotCoverage(p.body, kPlutoDarkBelt, 10, wobble));
  c = Mix(c, Rgb(244, 232, 214), SpotCoverage(p.body, kPlutoHeart, 6, wobble * 0.5));
  // Northern latitudes from 55 to 80 degrees are lightened by up to 60%.
  return Mix(c, Rgb(226, 206, 182), SmoothStep(55, 80, p.latitudeDeg) * 0.6);
}

}  // namespace

// Shaded from pixel distance rather than through GlobeShader, so no Lighting applies: the result
// is opaque inside the disc and a fading orange glow out to glowRadius.
Shader SunShader(double cx, double cy, double discRadius, double glowRadius, bool detailed) {
  const DiscPlacement disc = Disc(cx, cy, discRadius);
  static constexpr std::array<SurfaceSpot, 4> kSunspots = {{{14, -26, 2.4}, {11, -19, 1.3}, {-9, 28, 1.9}, {-11, 33, 1.0}}};
  return [=](double x, double y) -> Sample {
    const double r = std::hypot(x - cx, y - cy) / discRadius;
    if (r <= 1) {
      // mu is 1 at the disc centre and 0 at the edge; at r = 0.8, mu = 0.6, so limb = 0.4 when
      // detailed.
      const double mu = std::sqrt(1 - r * r);
      // Limb darkening is strongest in blue, so the edge turns orange; the small image keeps
      // less of it so that it still reads as a bright disc.
      const double limb = (detailed ? 1.0 : 0.6) * (1 - mu);
      // Blue loses 0.66 of limb and red only 0.20: limb 0.4 turns (1, 0.95, 0.76) into (0.92,
      // 0.77, 0.496).
      Colour c = {1.0 - 0.20 * limb, 0.95 - 0.45 * limb, 0.76 - 0.66 * limb};
      if (detailed) {
        // An empty Orientation puts latitude 0 and longitude 0 at the disc centre, which is where
        // the sunspot coordinates are measured from.
        const SurfacePoint p = *SurfaceAt(disc, {}, x, y);
        c = c * (0.95 + 0.07 * ValueNoise(p.body.x * 60, p.body.y * 60, p.body.z * 60, 901));
        // The umbra's edges are pulled in by 1 degree with a sharper fade, so it sits inside the
        // penumbra; both factors multiply, to 0.65 * 0.5 = 0.325 at a spot's core.
        const double umbra = SpotCoverage(p.body, kSunspots, 0.6, -1.0);
        const double penumbra = SpotCoverage(p.body, kSunspots, 0.8);
        c = c * (1 - 0.35 * penumbra) * (1 - 0.5 * umbra);
      }
      return {c, 1};
    }
    // t runs from 0 on the disc edge to 1 at glowRadius; alpha 0.4 * (1 - t)^2 is 0.1 halfway out.
    const double t = (r * discRadius - discRadius) / (glowRadius - discRadius);
    if (t >= 1) return {};
    return {Rgb(255, 200, 100), 0.4 * (1 - t) * (1 - t)};
  };
}

Shader MercuryShader(const DiscPlacement& disc) {
  // Facing {latitude, longitude}: the equator is seen edge-on, with longitude 30 at the centre.
  return ShaderOf(disc, {0, 30}, PlanetLighting(), MercurySurface);
}

Shader VenusShader(const DiscPlacement& disc) {
  return ShaderOf(disc, {0, 0}, PlanetLighting(), VenusSurface);
}

Shader MarsShader(const DiscPlacement& disc) {
  return ShaderOf(disc, {15, 45}, PlanetLighting(), MarsSurface);
}

Shader JupiterShader(double cx, double cy, double equatorialRadius, double bandSpread) {
  Lighting light = PlanetLighting();
  light.limbDarkening = 0.25;
  // ry is the equatorial radius times the flattening, so the disc is squashed vertically while rx
  // keeps the full radius.
  return GlobeShader({cx, cy, equatorialRadius, equatorialRadius * kJupiterFlattening}, {0, 0}, light,
                     [bandSpread](const SurfacePoint& p) { return JupiterSurface(p, bandSpread); });
}

Shader SaturnShader(double cx, double cy, double ringOuterRadius, double ringTiltDeg) {
  // The ball's radius comes from the ring size: rings of 227 pixels give a ball of 100.
  const double ball = ringOuterRadius / kSaturnRingOuter;
  const DiscPlacement disc = {cx, cy, ball, ball * kSaturnFlattening};
  Lighting light = PlanetLighting();
  light.limbDarkening = 0.2;
  const Shader globe = ShaderOf(disc, {ringTiltDeg, 0}, light, SaturnBallSurface);
  // The ring plane's circles project to ellipses whose vertical half-axis is scaled by this sine.
  const double tilt = std::sin(ringTiltDeg * kDegrees);
  return [=](double x, double y) -> Sample {
    // u and v are in ball radii with v pointing up; the ball's flattening does not apply to the
    // rings.
    const double u = (x - cx) / ball, v = -(y - cy) / ball;
    // Dividing v by tilt undoes the foreshortening: with a 30-degree tilt (0.5), a point 1 ball
    // radius below the centre lies at rho 2, in the B ring.
    const double rho = std::hypot(u, v / tilt);  // distance from the centre in the ring plane
    Sample ring;
    for (const RingZone& zone : kSaturnRings)
      if (rho >= zone.inner && rho < zone.outer) ring = {zone.colour * 0.95, zone.opacity};
    const Sample body = globe(x, y);
    // The near half of the rings (below the centre) passes in front of the ball.
    const bool ringInFront = v < 0;
    const Sample& top = ringInFront ? ring : body;
    const Sample& under = ringInFront ? body : ring;
    // Shortcut: an opaque top hides the layer under it, and a transparent under layer leaves top
    // unchanged; when both are transparent, under is returned.
    if (top.alpha >= 1 || under.alpha <= 0) return top.alpha > 0 ? top : under;
    // Compositing one layer over the other; dividing by alpha gives back a colour that is not
    // premultiplied, the form Render mixes with. A C-ring sample (0.45) over the opaque ball gives
    // alpha 1.
    const double alpha = top.alpha + under.alpha * (1 - top.alpha);
    const Colour c = (top.colour * top.alpha + under.colour * (under.alpha * (1 - top.alpha))) * (1 / alpha);
    return {c, alpha};
  };
}

Shader UranusShader(const DiscPlacement& disc) {
  Lighting light = PlanetLighting();
  light.limbDarkening = 0.3;
  // A sub-observer latitude of 55 turns the north pole well towards the viewer, showing the pale
  // region UranusSurface adds there.
  return ShaderOf(disc, {55, 0}, light, UranusSurface);
}

Shader NeptuneShader(const DiscPlacement& disc) {
  Lighting light = PlanetLighting();
  light.limbDarkening = 0.25;
  return ShaderOf(disc, {-25, 0}, light, NeptuneSurface);
}

Shader PlutoShader(const DiscPlacement& disc) {
  return ShaderOf(disc, {25, 180}, PlanetLighting(), PlutoSurface);
}

Shader EarthShader(const DiscPlacement& disc, const LandMask& land) {
  // The lambda holds a reference to land, so the LandMask must outlive the returned shader.
  return GlobeShader(disc, {20, 15}, PlanetLighting(), [&land](const SurfacePoint& p) {
    const bool isLand = land.IsLandAt(p.latitudeDeg, p.longitudeDeg);
    const double arid = Band(p.latitudeDeg, 23, 12) * 0.7;
    Colour c = isLand ? Mix(Rgb(64, 128, 52), Rgb(176, 152, 98), arid) : Rgb(28, 74, 168);
    // abs puts ice in both hemispheres: from 62 to 68 degrees on land and from 72 to 78 at sea.
    const double ice = SmoothStep(isLand ? 62 : 72, isLand ? 68 : 78, std::abs(p.latitudeDeg));
    return Mix(c, Rgb(240, 244, 248), ice);
  });
}

}  // namespace bitmaps
