#pragma once
// The installer's bitmaps and icon, embedded at build time as BMP file images.

#include <cstdint>
#include <span>

// The BMP file of the bitmap resource, or an empty span for an unknown number.
std::span<const uint8_t> InstallerBitmapResource(int resourceId);
