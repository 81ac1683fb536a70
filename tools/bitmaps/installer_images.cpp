// The installer's pictures: its icon (a handheld receiving a download), the strip at the left
// of the destination dialog (a folder under a night sky) and the strip of the file filters
// question (two documents converted into each other).

#include <cmath>

#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/noise.h"
#include "tools/bitmaps/vector_picture.h"

namespace bitmaps {
namespace {

constexpr int kSamplesPerAxis = 4;
constexpr Colour kButtonFace = Rgb(192, 192, 192);

// A night sky from deep blue at the top to a lighter blue at the bottom, with a few stars.
Shader NightSky(int width, int height, int salt) {
  return [=](double x, double y) -> Sample {
    for (int i = 0; i < width * height / 220; ++i) {
      const double sx = Hash01(i, 1, salt) * width, sy = Hash01(i, 2, salt) * height * 0.6;
      if (std::hypot(x - sx, y - sy) <= 0.45 + 0.5 * Hash01(i, 3, salt)) return {Rgb(255, 250, 225), 1};
    }
    return {Mix(Rgb(8, 14, 56), Rgb(44, 78, 150), y / height), 1};
  };
}

// Shows `front` where it is opaque and `back` elsewhere.
Shader Over(Shader front, Shader back) {
  return [=](double x, double y) -> Sample {
    const Sample s = front(x, y);
    return s.alpha > 0 ? s : back(x, y);
  };
}

// An arrow from (ax, ay) to (bx, by) with its head at b.
std::vector<Layer> Arrow(double ax, double ay, double bx, double by, double halfWidth, Colour colour) {
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  const double head = halfWidth * 4;
  return {
      {Segment(ax, ay, bx - ux * head * 0.5, by - uy * head * 0.5, halfWidth), colour},
      {Segment(bx, by, bx - ux * head - uy * head * 0.7, by - uy * head + ux * head * 0.7, halfWidth), colour},
      {Segment(bx, by, bx - ux * head + uy * head * 0.7, by - uy * head - ux * head * 0.7, halfWidth), colour},
  };
}

Shader Append(std::vector<Layer> layers, const std::vector<Layer>& more) {
  layers.insert(layers.end(), more.begin(), more.end());
  return Layers(std::move(layers));
}

}  // namespace

Image DrawInstallerIcon() {
  const Colour frame = Rgb(40, 44, 60);
  std::vector<Layer> layers = {
      // The handheld: a dark case, its screen showing the night sky with a star.
      {Box(9, 3, 25, 29), frame},
      {Box(11, 5, 23, 21), Rgb(18, 30, 90)},
      {Circle(17, 10, 1.3), Rgb(255, 244, 200)},
      {Circle(14, 15, 0.8), Rgb(220, 230, 255)},
      {Circle(20, 17, 0.8), Rgb(220, 230, 255)},
      {Circle(14, 25, 1.5), Rgb(120, 128, 150)},
      {Circle(20, 25, 1.5), Rgb(120, 128, 150)},
  };
  return Render(32, 32, kSamplesPerAxis, Append(layers, Arrow(3, 4, 3, 18, 1.3, Rgb(0, 160, 60))), kButtonFace);
}

Image DrawDestinationStrip() {
  constexpr int kWidth = 64, kHeight = 150;
  const Colour folder = Rgb(236, 196, 84), folderShade = Rgb(196, 150, 48);
  const std::vector<Layer> layers = {
      {Box(12, 92, 30, 100), folderShade},
      {Box(12, 96, 52, 126), folderShade},
      {Box(14, 100, 54, 128), folder},
      {BoxOutline(14, 100, 54, 128, 0.8), folderShade},
  };
  const Shader picture = Append(layers, Arrow(34, 56, 34, 92, 2.0, Rgb(96, 220, 120)));
  return Render(kWidth, kHeight, kSamplesPerAxis, Over(picture, NightSky(kWidth, kHeight, 1601)));
}

Image DrawFilterStrip() {
  constexpr int kWidth = 64, kHeight = 110;
  const Colour paper = Rgb(250, 250, 244), ink = Rgb(90, 100, 130);
  std::vector<Layer> layers = {
      {Box(6, 18, 30, 50), paper},   {BoxOutline(6, 18, 30, 50, 0.8), ink},
      {Box(34, 62, 58, 94), paper},  {BoxOutline(34, 62, 58, 94, 0.8), ink},
  };
  for (int line = 0; line < 4; ++line) {
    layers.push_back({Box(10, 24 + line * 6, 26, 25.5 + line * 6), ink});
    layers.push_back({Box(38, 68 + line * 6, line % 2 ? 50 : 54, 69.5 + line * 6), ink});
  }
  // One arrow each way: the filter converts in both directions.
  const Colour arrow = Rgb(255, 200, 72);
  for (const std::vector<Layer>& way : {Arrow(34, 30, 46, 56, 1.5, arrow), Arrow(26, 82, 14, 56, 1.5, arrow)})
    layers.insert(layers.end(), way.begin(), way.end());
  return Render(kWidth, kHeight, kSamplesPerAxis, Over(Layers(layers), NightSky(kWidth, kHeight, 1602)));
}

}  // namespace bitmaps
