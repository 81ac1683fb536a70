/*
 * Draws every bitmap the project ships and encodes each as an in-memory BMP tagged with the folder
 * it belongs in. Handheld and installer pictures are kept as 24-bit images, while the body
 * pictures are stacked into one strip and reduced to an 8-bit palette for the extension library.
 * The caller decides where each folder lies on disk.
 */
#include "tools/bitmaps/assets.h"

#include <utility>

#include "tools/bitmaps/bmp_file.h"
#include "tools/bitmaps/drawings.h"
#include "tools/bitmaps/palette_quantiser.h"

namespace bitmaps {
namespace {

constexpr int kPictureSize = 80;

// The pictures of all ten bodies stacked from the top in body order.
Image BodyStrip() {
  // Each body gets an 80-pixel square, body i starting at y = i * 80, so the strip is 80 wide and
  // 80 times kBodyCount tall.
  Image strip(kPictureSize, kPictureSize * kBodyCount);
  for (int i = 0; i < kBodyCount; ++i) Blit(DrawBodyPicture(Body(i), kPictureSize), strip, 0, i * kPictureSize);
  return strip;
}

}  // namespace

std::vector<Asset> DrawAssets(const LandMask& land, const std::string& boldFontPath) {
  std::vector<Asset> assets;
  const auto put = [&](const char* name, const Image& image) {
    assets.push_back({AssetFolder::Handheld, name, EncodeBmp24(image)});
  };
  put("sky_gradient.bmp", DrawSkyGradient());
  put("sun.bmp", DrawBodyIcon(Body::Sun));
  put("mercury.bmp", DrawBodyIcon(Body::Mercury));
  put("venus.bmp", DrawBodyIcon(Body::Venus));
  put("mars.bmp", DrawBodyIcon(Body::Mars));
  put("jupiter.bmp", DrawBodyIcon(Body::Jupiter));
  put("saturn.bmp", DrawBodyIcon(Body::Saturn));
  put("uranus.bmp", DrawBodyIcon(Body::Uranus));
  put("neptune.bmp", DrawBodyIcon(Body::Neptune));
  put("pluto.bmp", DrawBodyIcon(Body::Pluto));
  put("moon.bmp", DrawMoonImage());
  const TreeImages trees = DrawTrees();
  put("tree_mask.bmp", trees.mask);
  put("tree_colour.bmp", trees.colour);
  put("tree_plain.bmp", trees.plain);
  put("orrery_earth.bmp", DrawOrreryEarth(land));
  put("world_map.bmp", DrawWorldMap(land));
  put("command_bar.bmp", DrawCommandBarImages(boldFontPath));
  put("banner.bmp", DrawBanner(boldFontPath));

  for (const auto& [name, image] : {std::pair<const char*, Image>{"installer_icon.bmp", DrawInstallerIcon()},
                                    {"destination.bmp", DrawDestinationStrip()},
                                    {"file_filters.bmp", DrawFilterStrip()}})
    assets.push_back({AssetFolder::Installer, name, EncodeBmp24(image)});

  // EncodeBmp8 throws unless the quantised image has one index per pixel and no more than 256
  // palette colours.
  const IndexedImage strip = Quantise(BodyStrip());
  assets.push_back({AssetFolder::Extlib, "body_pictures.bmp",
                    EncodeBmp8(strip.width, strip.height, strip.indices, strip.palette)});
  return assets;
}

}  // namespace bitmaps
