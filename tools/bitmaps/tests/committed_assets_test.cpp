/*
 * Checks that every bitmap the generator draws from the shared land mask and the bitmap font
 * matches, byte for byte, the file committed under the resources folder. The test skips when the
 * data folder variable is unset or when the mask or the font is missing, so it can fail only when
 * both inputs are present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/bitmaps/assets.h"

namespace bitmaps {
namespace {

// If the file cannot be opened, the iterator range is empty, so the result is an empty vector
// rather than an exception, and the comparison below then fails.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed assets are exactly what the generator draws: nobody edited one by hand or
// changed the drawing without regenerating.
TEST(CommittedAssets, MatchTheGeneratorsDrawing) {
  const char* data = std::getenv("NOCTARIS_SHARED_DATA_DIR");
  if (data == nullptr) GTEST_SKIP() << "shared data folder not set";
  const std::filesystem::path mask = std::filesystem::path(data) / "worldmap-164x116.txt";
  if (!std::filesystem::exists(mask) || !std::filesystem::exists(NOCTARIS_BITMAP_FONT))
    GTEST_SKIP() << "land mask or font not at hand";
  const std::filesystem::path resources = NOCTARIS_RESOURCES_DIR;
  for (const Asset& asset : DrawAssets(ReadLandMask(mask.string()), NOCTARIS_BITMAP_FONT)) {
    // Handheld and Extlib map to their own subfolders, and every other folder value falls through
    // to installer.
    const auto folder = asset.folder == AssetFolder::Handheld ? "handheld"
                        : asset.folder == AssetFolder::Extlib ? "extlib"
                                                              : "installer";
    const auto path = resources / folder / "bitmaps" / asset.fileName;
    EXPECT_TRUE(ReadBytes(path) == asset.bmp) << path << " differs; run the target regenerate_bitmaps";
  }
}

}  // namespace
}  // namespace bitmaps
