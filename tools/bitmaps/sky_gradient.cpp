// The sky view picks one column of this bitmap by the Sun's altitude: column 0 at 8 degrees
// and above, 1 from 4 to 8, 2 from -4 to 4, 4 from -8 to -4 and 3 at -8 and below. So the
// columns from brightest to darkest are 0, 1, 2, 4, 3. Row 0 is the top of the screen; the
// bottom rows, nearer the horizon when looking out level, are paler or glow with the sunset.

#include <array>
#include <span>

#include "tools/bitmaps/colour.h"
#include "tools/bitmaps/drawings.h"

namespace bitmaps {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 320;

struct GradientStop {
  double position;  // 0 top, 1 bottom
  Colour colour;
};

constexpr std::array<GradientStop, 3> kDaylight = {{
    {0.0, Rgb(38, 102, 208)}, {0.6, Rgb(86, 150, 228)}, {1.0, Rgb(172, 210, 242)}}};
constexpr std::array<GradientStop, 4> kLowSun = {{
    {0.0, Rgb(34, 84, 180)}, {0.6, Rgb(90, 134, 204)}, {0.9, Rgb(188, 196, 212)}, {1.0, Rgb(224, 204, 178)}}};
constexpr std::array<GradientStop, 5> kSunset = {{
    {0.0, Rgb(22, 38, 108)}, {0.45, Rgb(62, 70, 142)}, {0.75, Rgb(156, 104, 128)},
    {0.9, Rgb(226, 134, 82)}, {1.0, Rgb(246, 170, 92)}}};
constexpr std::array<GradientStop, 3> kNight = {{
    {0.0, Rgb(0, 0, 70)}, {0.7, Rgb(0, 2, 102)}, {1.0, Rgb(6, 10, 126)}}};
constexpr std::array<GradientStop, 4> kDeepTwilight = {{
    {0.0, Rgb(6, 10, 60)}, {0.5, Rgb(20, 28, 96)}, {0.85, Rgb(62, 46, 112)}, {1.0, Rgb(106, 62, 106)}}};

// Column order as the sky view indexes them.
constexpr std::array<std::span<const GradientStop>, kColumns> kColumnGradients = {
    kDaylight, kLowSun, kSunset, kNight, kDeepTwilight};

Colour GradientAt(std::span<const GradientStop> stops, double position) {
  for (size_t i = 1; i < stops.size(); ++i)
    if (position <= stops[i].position) {
      const GradientStop& a = stops[i - 1];
      const GradientStop& b = stops[i];
      const double t = (position - a.position) / (b.position - a.position);
      return ToSrgb(Mix(ToLinear(a.colour), ToLinear(b.colour), t));
    }
  return stops.back().colour;
}

}  // namespace

Image DrawSkyGradient() {
  Image image(kColumns, kRows);
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      image.At(column, row) = ToRgb8(GradientAt(kColumnGradients[size_t(column)], (row + 0.5) / kRows));
  return image;
}

}  // namespace bitmaps
