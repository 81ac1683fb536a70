// Images of the five command bar buttons, one 16 by 16 cell each, left to right: start update
// (a clock), goto object (a target), display options (a check list), toggle outlines (a
// constellation figure) and toggle labels (letters). The background is the button face grey,
// which the command bar treats as transparent.

#include <array>

#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/text_drawing.h"
#include "tools/bitmaps/vector_picture.h"

namespace bitmaps {
namespace {

// The strip is kButtons of these square cells side by side, one cell tall.
constexpr int kCell = 16;
constexpr int kButtons = 5;
constexpr int kSamplesPerAxis = 8;
// Passed to Render as each cell's background and used as the fill of the letters cell, so every
// cell's untouched pixels share this one grey.
constexpr Colour kButtonFace = Rgb(192, 192, 192);
constexpr Colour kInk = Rgb(0, 0, 0);
constexpr Colour kDarkShade = Rgb(64, 64, 64);

Shader ClockIcon() {
  // The hour marks sit at 12, 3, 6 and 9 o'clock, each running from 4.1 to 5.2 pixels from the
  // centre (8, 8); one hand points straight up to y = 4.2, the other towards the lower right.
  return Layers({
      {Circle(8, 8, 7.2), kInk},
      {Circle(8, 8, 6.0), Rgb(255, 255, 255)},
      {Segment(8, 2.8, 8, 3.9, 0.5), kDarkShade},
      {Segment(13.2, 8, 12.1, 8, 0.5), kDarkShade},
      {Segment(8, 13.2, 8, 12.1, 0.5), kDarkShade},
      {Segment(2.8, 8, 3.9, 8, 0.5), kDarkShade},
      {Segment(8, 8, 8, 4.2, 0.7), kInk},
      {Segment(8, 8, 11.2, 9.8, 0.7), kInk},
      {Circle(8, 8, 1.0), Rgb(200, 0, 0)},
  });
}

Shader TargetIcon() {
  // The four black strokes cross the outer ring but stop 3.8 pixels from the centre, leaving the
  // inner ring of radius 2.4 clear around the centre dot.
  const Colour red = Rgb(192, 0, 0);
  return Layers({
      {Ring(8, 8, 5.2, 0.75), red},
      {Ring(8, 8, 2.4, 0.6), red},
      {Segment(8, 0.8, 8, 4.2, 0.55), kInk},
      {Segment(8, 11.8, 8, 15.2, 0.55), kInk},
      {Segment(0.8, 8, 4.2, 8, 0.55), kInk},
      {Segment(11.8, 8, 15.2, 8, 0.55), kInk},
      {Circle(8, 8, 0.9), kInk},
  });
}

Shader CheckListIcon() {
  // A white card covering all but a 1-pixel border of the cell, with a 1-pixel dark outline.
  std::vector<Layer> layers = {{Box(1, 1, 15, 15), Rgb(255, 255, 255)}, {BoxOutline(1, 1, 15, 15, 1), kDarkShade}};
  for (int row = 0; row < 3; ++row) {
    // Rows 4 pixels apart, with tops at 3, 7 and 11; each row has a 3 by 3 box outline and a navy
    // line through its middle at top + 1.5.
    const double top = 3 + row * 4;
    layers.push_back({BoxOutline(3, top, 6, top + 3, 0.8), kInk});
    layers.push_back({Segment(7.5, top + 1.5, 13, top + 1.5, 0.55), Rgb(0, 0, 128)});
  }
  // Ticks in the first two boxes.
  layers.push_back({Segment(3.3, 4.2, 4.4, 5.6, 0.5), Rgb(0, 128, 0)});
  // Each tick is two strokes meeting at its low point (4.4, top + 2.6); the second tick is the
  // first moved down 4 pixels, and the third box stays empty.
  layers.push_back({Segment(4.4, 5.6, 6.8, 2.2, 0.5), Rgb(0, 128, 0)});
  layers.push_back({Segment(3.3, 8.2, 4.4, 9.6, 0.5), Rgb(0, 128, 0)});
  layers.push_back({Segment(4.4, 9.6, 6.8, 6.2, 0.5), Rgb(0, 128, 0)});
  return Layers(std::move(layers));
}

Shader ConstellationIcon() {
  struct Point {
    double x, y;
  };
  // Star positions in cell pixels; kLines refers to them by index.
  constexpr std::array<Point, 6> kStars = {{{1.8, 12.5}, {4.5, 9.0}, {7.5, 10.2}, {9.5, 5.5}, {13.8, 2.6}, {13.2, 9.8}}};
  // Star 3 appears in three pairs, so the figure branches there.
  constexpr std::array<std::array<int, 2>, 5> kLines = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}}};
  std::vector<Layer> layers;
  for (const auto& [a, b] : kLines)
    layers.push_back({Segment(kStars[size_t(a)].x, kStars[size_t(a)].y, kStars[size_t(b)].x, kStars[size_t(b)].y, 0.45),
                      Rgb(0, 64, 200)});
  for (const Point& star : kStars) {
    // Each star is a yellow dot of radius 0.8 set in a black disc of radius 1.6.
    layers.push_back({Circle(star.x, star.y, 1.6), kInk});
    layers.push_back({Circle(star.x, star.y, 0.8), Rgb(255, 232, 0)});
  }
  return Layers(std::move(layers));
}

}  // namespace

// Builds the 80 by 16 strip: the four shader cells are rendered and copied in at x = 0, 16, 32 and
// 48, and the text cell is drawn on its own grey image and copied in at x = 64.
Image DrawCommandBarImages(const std::string& boldFontPath) {
  Image strip(kCell * kButtons, kCell);
  const std::array<Shader, 4> drawn = {ClockIcon(), TargetIcon(), CheckListIcon(), ConstellationIcon()};
  for (size_t i = 0; i < drawn.size(); ++i)
    Blit(Render(kCell, kCell, kSamplesPerAxis, drawn[i], kButtonFace), strip, int(i) * kCell, 0);

  Image letters(kCell, kCell, ToRgb8(kButtonFace));
  // The fifth cell holds a black capital A at x = 0 and a smaller navy b at x = 9, both placed at
  // y = 13.
  const TextStyle capital = {boldFontPath, 13, kInk, 0.4};
  const TextStyle small = {boldFontPath, 11, Rgb(0, 0, 160), 0.3};
  DrawText(letters, capital, 0, 13, "A");
  DrawText(letters, small, 9, 13, "b");
  Blit(letters, strip, 4 * kCell, 0);
  return strip;
}

}  // namespace bitmaps
