#pragma once
// Every bitmap of the programs, drawn from scratch.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bitmaps/image.h"
#include "tools/bitmaps/land_mask.h"

namespace bitmaps {

// Solar-system bodies in the programs' order.
enum class Body { Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon };
constexpr int kBodyCount = 10;

// Sky background: five columns of 320 rows, from full daylight to night (see sky_gradient.cpp
// for the order).
Image DrawSkyGradient();

// The small sky images of the Sun and planets (sizes fixed by the sky view's block copies),
// on black so that they can be ORed onto the sky.
Image DrawBodyIcon(Body body);

// The 80 by 80 full Moon filling the whole square, on black.
Image DrawMoonImage();

// One square picture of a body for the extension library's strip, on black.
Image DrawBodyPicture(Body body, int size);

// The tree: an AND mask (white around, black on the tree), the coloured image and the image
// for the high-contrast and red modes (black around).
struct TreeImages {
  Image mask;
  Image colour;
  Image plain;
};
TreeImages DrawTrees();

// Small Earth of the orrery.
Image DrawOrreryEarth(const LandMask& land);

// The world map of the location dialog: one pixel per cell of the land mask.
Image DrawWorldMap(const LandMask& land);

// Command bar button images in 16 by 16 cells, on the button face grey.
Image DrawCommandBarImages(const std::string& boldFontPath);

// Title banner of the About box and the dialogs.
Image DrawBanner(const std::string& boldFontPath);

// The installer's 32 by 32 icon, and the pictures at the left of its destination dialog and of
// its file filters question.
Image DrawInstallerIcon();
Image DrawDestinationStrip();
Image DrawFilterStrip();

}  // namespace bitmaps
