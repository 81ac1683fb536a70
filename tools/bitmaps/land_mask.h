#pragma once
// The world land mask: an equirectangular grid of land and sea cells, north row first,
// the first column at longitude -180.

#include <string>
#include <vector>

namespace bitmaps {

struct LandMask {
  int columns = 0;
  int rows = 0;
  std::vector<bool> land;  // row by row from the north

  bool IsLand(int column, int row) const { return land[size_t(row) * size_t(columns) + size_t(column)]; }
  // Land at a latitude and east longitude in degrees (nearest cell).
  bool IsLandAt(double latitudeDeg, double longitudeDeg) const;
};

// Reads the text form: comment lines start with '#' and hold other characters than '#' and
// '.'; each other line is a row of '#' (land) and '.' (sea). Throws std::runtime_error when
// the file is missing, empty or ragged.
LandMask ReadLandMask(const std::string& path);

}  // namespace bitmaps
