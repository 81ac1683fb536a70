#pragma once
// The complete set of bitmap assets, encoded as BMP files.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bitmaps/land_mask.h"

namespace bitmaps {

enum class AssetFolder { Handheld, Extlib, Installer };

struct Asset {
  AssetFolder folder;
  std::string fileName;
  std::vector<uint8_t> bmp;
};

// Draws every asset: the handheld program's bitmaps, the extension library's strip and the
// installer's pictures.
std::vector<Asset> DrawAssets(const LandMask& land, const std::string& boldFontPath);

}  // namespace bitmaps
