// The banner across the top of the About box and the option dialogs: the product name over a
// night sky with a few stars, a constellation figure and the Moon, above dark hills.

#include <array>
#include <cmath>

#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/noise.h"
#include "tools/bitmaps/text_drawing.h"
#include "tools/bitmaps/vector_picture.h"

namespace bitmaps {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 41;
constexpr int kSamplesPerAxis = 4;
constexpr int kStarCount = 70;

double Hash(int i, int salt) { return Hash01(i, salt, 1501); }

Colour SkyAt(double x, double y) {
  const Colour top = Rgb(6, 10, 44), bottom = Rgb(30, 44, 112);
  return Mix(Mix(top, bottom, y / kHeight), Rgb(12, 16, 60), 0.25 * x / kWidth);
}

// Height of the hills above the bottom edge at x, in pixels.
double HillHeight(double x) {
  return 4.5 + 2.5 * std::sin(x * 0.021 + 0.8) + 1.5 * std::sin(x * 0.067 + 2.0) +
         (FractalNoise(x * 0.15, 0.5, 0.5, 3, 1502) - 0.5) * 2.0;
}

Shader BannerShader() {
  struct Point {
    double x, y;
  };
  // Cassiopeia's W, off to the right of the name.
  constexpr std::array<Point, 5> kFigure = {{{172, 14}, {181, 20}, {189, 12}, {198, 19}, {205, 9}}};
  return [=](double x, double y) -> Sample {
    if (kHeight - y < HillHeight(x)) return {Rgb(4, 8, 14), 1};
    // The Moon, a crescent lit from the right.
    const double mx = 224, my = 12, mr = 7;
    if (std::hypot(x - mx, y - my) <= mr && std::hypot(x - (mx - 3.2), y - (my - 1.6)) > mr * 0.92)
      return {Rgb(250, 244, 214), 1};
    for (size_t i = 0; i + 1 < kFigure.size(); ++i)
      if (Segment(kFigure[i].x, kFigure[i].y, kFigure[i + 1].x, kFigure[i + 1].y, 0.35)(x, y))
        return {Mix(SkyAt(x, y), Rgb(80, 150, 210), 0.8), 1};
    for (const Point& star : kFigure)
      if (std::hypot(x - star.x, y - star.y) <= 1.3) return {Rgb(255, 255, 240), 1};
    for (int i = 0; i < kStarCount; ++i) {
      const double sx = Hash(i, 1) * kWidth, sy = Hash(i, 2) * (kHeight - 8);
      const double size = 0.35 + 0.6 * Hash(i, 3) * Hash(i, 3);
      if (std::hypot(x - sx, y - sy) <= size) return {Mix(Rgb(170, 190, 255), Rgb(255, 250, 220), Hash(i, 4)), 1};
    }
    return {SkyAt(x, y), 1};
  };
}

}  // namespace

Image DrawBanner(const std::string& boldFontPath) {
  Image banner = Render(kWidth, kHeight, kSamplesPerAxis, BannerShader());
  const TextStyle name = {boldFontPath, 23, Rgb(246, 246, 255), 0.9};
  const TextStyle suffix = {boldFontPath, 23, Rgb(255, 196, 72), 0.9};
  const int x = 12, baseline = 27;
  DrawText(banner, name, x, baseline, "Noctaris");
  DrawText(banner, suffix, x + TextWidth(name, "Noctaris"), baseline, "Pro");
  return banner;
}

}  // namespace bitmaps
