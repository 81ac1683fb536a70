// The location dialog's map: green land on a blue sea, one pixel per cell of the land mask,
// with the sea a little paler along the coasts so the outlines read clearly.

#include "tools/bitmaps/colour.h"
#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/noise.h"

namespace bitmaps {
namespace {

bool TouchesLand(const LandMask& land, int column, int row) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int r = row + dy;
      const int c = (column + dx + land.columns) % land.columns;  // the map wraps east-west
      if (r >= 0 && r < land.rows && land.IsLand(c, r)) return true;
    }
  return false;
}

}  // namespace

Image DrawWorldMap(const LandMask& land) {
  Image map(land.columns, land.rows);
  for (int row = 0; row < land.rows; ++row)
    for (int column = 0; column < land.columns; ++column) {
      const double variation = ValueNoise(column * 0.35, row * 0.35, 0.5, 1401);
      Colour c;
      if (land.IsLand(column, row))
        c = Mix(Rgb(40, 132, 48), Rgb(84, 164, 64), variation);
      else
        c = TouchesLand(land, column, row) ? Rgb(56, 112, 204) : Mix(Rgb(26, 74, 170), Rgb(34, 84, 180), variation);
      map.At(column, row) = ToRgb8(c);
    }
  return map;
}

}  // namespace bitmaps
