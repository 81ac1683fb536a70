/*
 * Parses the text land mask and maps geographic coordinates to its cells. ReadLandMask fixes the
 * column count from the first row and appends cells north row first, which is the row-major order
 * IsLand indexes; IsLandAt scales degrees to a cell.
 */
#include "tools/bitmaps/land_mask.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bitmaps {

bool LandMask::IsLandAt(double latitudeDeg, double longitudeDeg) const {
  // std::remainder folds any longitude into [-180, 180], e.g. 190 becomes -170.
  const double lon = std::remainder(longitudeDeg, 360.0);
  // Example with 360 columns: longitude -170 gives column 10, while 180 would give 360 and is
  // clamped to 359.
  const int column = std::clamp(int(std::floor((lon + 180) / 360 * columns)), 0, columns - 1);
  const int row = std::clamp(int(std::floor((90 - latitudeDeg) / 180 * rows)), 0, rows - 1);
  return IsLand(column, row);
}

LandMask ReadLandMask(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open the land mask " + path);
  LandMask mask;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // A comment starts with '#' like a row of land does, but holds other characters too.
    const bool isRow = line.find_first_not_of("#.") == std::string::npos;
    if (!isRow && line[0] == '#') continue;
    if (mask.columns == 0) mask.columns = int(line.size());
    if (!isRow || int(line.size()) != mask.columns)
      throw std::runtime_error("malformed row in the land mask " + path);
    for (char c : line) mask.land.push_back(c == '#');
    ++mask.rows;
  }
  if (mask.rows == 0) throw std::runtime_error("empty land mask " + path);
  return mask;
}

}  // namespace bitmaps
