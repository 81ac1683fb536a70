// A spruce 14 pixels wide and 28 high. The sky view stands it on the horizon at row 25 (the
// trunk foot reaches into the ground), ANDs the mask onto the sky, then ORs the image on:
// so the mask is pure white around the tree and pure black on it, and the images are black
// around the tree. The edge is hard because the raster operations cannot blend.

#include <array>
#include <cmath>

#include "tools/bitmaps/colour.h"
#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/noise.h"
#include "tools/bitmaps/render.h"

namespace bitmaps {
namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 28;
constexpr double kAxis = 7.0;
constexpr double kEdgeCoverage = 0.5;
constexpr int kSamplesPerAxis = 8;

struct Tier {
  double top;
  double bottom;
  double topHalfWidth;
  double bottomHalfWidth;
};

constexpr std::array<Tier, 4> kTiers = {{
    {0.6, 8.5, 0.3, 3.0}, {4.5, 13.0, 1.0, 4.4}, {9.0, 17.5, 1.6, 5.6}, {13.5, 22.0, 2.2, 6.7}}};

constexpr double kTrunkHalfWidth = 1.1;
constexpr double kTrunkTop = 18.0;

// Half width of the crown at height y, 0 where there is none; the bottom of each tier droops
// at its tips like spruce boughs.
double CrownHalfWidth(double y) {
  double best = 0;
  for (const Tier& tier : kTiers) {
    if (y < tier.top || y > tier.bottom + 1) continue;
    const double t = std::min(1.0, (y - tier.top) / (tier.bottom - tier.top));
    double w = tier.topHalfWidth + (tier.bottomHalfWidth - tier.topHalfWidth) * t;
    if (y > tier.bottom) w *= 1 - (y - tier.bottom);  // drooping tips
    best = std::max(best, w);
  }
  if (best <= 0) return 0;
  return best + (ValueNoise(y * 1.9, 3.5, 0.5, 1301) - 0.5) * 0.9;  // ragged needles
}

bool InCrown(double x, double y) { return std::abs(x - kAxis) < CrownHalfWidth(y); }
bool InTrunk(double x, double y) { return std::abs(x - kAxis) < kTrunkHalfWidth && y >= kTrunkTop; }

struct TreePalette {
  Colour litNeedles;
  Colour shadedNeedles;
  Colour trunk;
};

// Colour of a tree pixel: lit from the left, darker at the underside of each tier.
Colour TreeColour(const TreePalette& palette, double x, double y) {
  if (InTrunk(x, y) && !InCrown(x, y)) return palette.trunk;
  const double w = std::max(CrownHalfWidth(y), 0.5);
  double shade = SmoothStep(-0.7, 0.9, (x - kAxis) / w);
  for (const Tier& tier : kTiers)
    if (y > tier.bottom - 2.0 && y <= tier.bottom + 1) shade = std::max(shade, 0.55);
  const double needles = ValueNoise(x * 1.7, y * 1.7, 7.5, 1302) - 0.5;
  return Mix(palette.litNeedles, palette.shadedNeedles, Clamp01(shade + needles * 0.5));
}

}  // namespace

TreeImages DrawTrees() {
  const std::vector<double> coverage = Coverage(kWidth, kHeight, kSamplesPerAxis, [](double x, double y) {
    return InCrown(x, y) || InTrunk(x, y);
  });
  const TreePalette colourPalette = {Rgb(58, 128, 58), Rgb(14, 58, 28), Rgb(104, 70, 38)};
  const TreePalette plainPalette = {Rgb(184, 184, 184), Rgb(104, 104, 104), Rgb(136, 136, 136)};
  TreeImages trees = {Image(kWidth, kHeight, {255, 255, 255}), Image(kWidth, kHeight), Image(kWidth, kHeight)};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (coverage[size_t(y) * kWidth + size_t(x)] < kEdgeCoverage) continue;
      trees.mask.At(x, y) = {0, 0, 0};
      trees.colour.At(x, y) = ToRgb8(TreeColour(colourPalette, x + 0.5, y + 0.5));
      trees.plain.At(x, y) = ToRgb8(TreeColour(plainPalette, x + 0.5, y + 0.5));
    }
  return trees;
}

}  // namespace bitmaps
