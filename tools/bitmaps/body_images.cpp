// The Sun, planet and Moon images: the small sky and orrery images and the large pictures.

#include <stdexcept>

#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/moon_surface.h"
#include "tools/bitmaps/planet_surfaces.h"

namespace bitmaps {
namespace {

constexpr int kIconSamplesPerAxis = 12;
constexpr int kPictureSamplesPerAxis = 4;

// The sky view copies the Sun as a 20 by 20 block centred on the Sun's pixel, so the disc is
// centred on the corner of pixel (10, 10) and the 19 by 19 bitmap holds all of it.
constexpr int kSunIconSize = 19;
constexpr double kSunIconCentre = 10;
constexpr double kSunIconDiscRadius = 7.2;
constexpr double kSunIconGlowRadius = 9.0;

// Saturn's rings opened wide: the most they ever open as seen from the Earth, and a little
// more on the small image, where a flatter ring would shrink to a line.
constexpr double kSaturnRingTiltDeg = 26;
constexpr double kSaturnIconRingTiltDeg = 32;
// On the 11 by 10 image Jupiter's belts would merge at their true latitudes.
constexpr double kJupiterIconBandSpread = 1.6;
constexpr int kSmallImageLimit = 20;  // pixels; smaller images get the legibility tweaks

// Gap left between a disc and the edge of its image, in pixels: on the small images it keeps
// the corner pixels black, so that even a 5 by 5 body reads as round.
constexpr double kIconMargin = 0.4;
constexpr double kPictureMargin = 2;

struct IconSize {
  int width;
  int height;
};

IconSize IconSizeOf(Body body) {
  switch (body) {
    case Body::Sun: return {kSunIconSize, kSunIconSize};
    case Body::Mercury: return {5, 5};
    case Body::Venus: return {9, 9};
    case Body::Mars: return {7, 7};
    case Body::Jupiter: return {11, 10};
    case Body::Saturn: return {10, 10};
    case Body::Uranus: return {9, 9};
    case Body::Neptune: return {7, 7};
    case Body::Pluto: return {5, 5};
    case Body::Moon: break;
  }
  throw std::invalid_argument("the Moon has no small image");
}

// The body drawn to fill a width by height image, its centre at (cx, cy), leaving `margin`.
Shader BodyShader(Body body, double width, double height, double margin) {
  const double cx = width / 2, cy = height / 2;
  const double r = std::min(width, height) / 2 - margin;
  switch (body) {
    case Body::Sun: return SunShader(cx, cy, r * 0.9, r, true);
    case Body::Mercury: return MercuryShader(Disc(cx, cy, r));
    case Body::Venus: return VenusShader(Disc(cx, cy, r));
    case Body::Mars: return MarsShader(Disc(cx, cy, r));
    // Jupiter's image may be a little wider than tall: the flattened disc fills the width.
    case Body::Jupiter:
      return JupiterShader(cx, cy, width / 2 - margin, width < kSmallImageLimit ? kJupiterIconBandSpread : 1.0);
    case Body::Saturn:
      return SaturnShader(cx, cy, width / 2 - margin, width < kSmallImageLimit ? kSaturnIconRingTiltDeg : kSaturnRingTiltDeg);
    case Body::Uranus: return UranusShader(Disc(cx, cy, r));
    case Body::Neptune: return NeptuneShader(Disc(cx, cy, r));
    case Body::Pluto: return PlutoShader(Disc(cx, cy, r));
    case Body::Moon: return MoonShader(Disc(cx, cy, r));
  }
  throw std::invalid_argument("unknown body");
}

}  // namespace

Image DrawBodyIcon(Body body) {
  const IconSize size = IconSizeOf(body);
  if (body == Body::Sun)
    return Render(size.width, size.height, kIconSamplesPerAxis,
                  SunShader(kSunIconCentre, kSunIconCentre, kSunIconDiscRadius, kSunIconGlowRadius, false));
  return Render(size.width, size.height, kIconSamplesPerAxis,
                BodyShader(body, size.width, size.height, kIconMargin));
}

Image DrawMoonImage() {
  constexpr int kSize = 80;
  // The sky view stretches the whole square over the Moon's disc: the disc fills it.
  return Render(kSize, kSize, kPictureSamplesPerAxis, MoonShader(Disc(kSize / 2.0, kSize / 2.0, kSize / 2.0)));
}

Image DrawBodyPicture(Body body, int size) {
  return Render(size, size, kPictureSamplesPerAxis, BodyShader(body, size, size, kPictureMargin));
}

Image DrawOrreryEarth(const LandMask& land) {
  constexpr int kSize = 7;
  return Render(kSize, kSize, kIconSamplesPerAxis,
                EarthShader(Disc(kSize / 2.0, kSize / 2.0, kSize / 2.0 - kIconMargin), land));
}

}  // namespace bitmaps
