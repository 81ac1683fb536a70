/*
 * Turns shaders into pixels by supersampling. Each pixel is sampled at the centres of an n by n
 * grid of sub-cells, and each sample is blended with the background. The samples are then averaged
 * in linear light and converted back to sRGB bytes. Coverage counts a predicate's hits on the same
 * grid. Blit copies an image to an offset and drops pixels that fall outside the target.
 */
#include "tools/bitmaps/render.h"

namespace bitmaps {

Image Render(int width, int height, int samplesPerAxis, const Shader& shader, Colour background) {
  Image image(width, height);
  const Colour backgroundLinear = ToLinear(background);
  const double step = 1.0 / samplesPerAxis;
  // Each of the n * n samples carries 1 / n^2 of the pixel, so the weights sum to 1.
  const double weight = step * step;
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      Colour sum;
      for (int sy = 0; sy < samplesPerAxis; ++sy) {
        for (int sx = 0; sx < samplesPerAxis; ++sx) {
          // Each sample sits at the centre of its sub-cell: with 4 per axis, the offsets are
          // 0.125, 0.375, 0.625 and 0.875.
          const Sample s = shader(px + (sx + 0.5) * step, py + (sy + 0.5) * step);
          // Alpha outside 0..1 is clamped, so the mix never goes beyond the shader colour or the
          // background.
          const double a = Clamp01(s.alpha);
          sum = sum + Mix(backgroundLinear, ToLinear(s.colour), a) * weight;
        }
      }
      image.At(px, py) = ToRgb8(ToSrgb(sum));
    }
  }
  return image;
}

std::vector<double> Coverage(int width, int height, int samplesPerAxis,
                             const std::function<bool(double x, double y)>& inside) {
  std::vector<double> coverage(size_t(width) * size_t(height), 0.0);
  const double step = 1.0 / samplesPerAxis;
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      int hits = 0;
      for (int sy = 0; sy < samplesPerAxis; ++sy)
        for (int sx = 0; sx < samplesPerAxis; ++sx)
          hits += inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step) ? 1 : 0;
      // The hit count times the per-sample weight: 3 hits out of a 2 by 2 grid give 0.75.
      coverage[size_t(py) * size_t(width) + size_t(px)] = hits * step * step;
    }
  return coverage;
}

void Blit(const Image& source, Image& target, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy)
    for (int sx = 0; sx < source.width; ++sx) {
      const int tx = x + sx;
      const int ty = y + sy;
      if (tx >= 0 && ty >= 0 && tx < target.width && ty < target.height)
        target.At(tx, ty) = source.At(sx, sy);
    }
}

}  // namespace bitmaps
