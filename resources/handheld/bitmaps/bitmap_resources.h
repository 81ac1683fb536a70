#pragma once
// The handheld program's bitmaps, embedded at build time as BMP file images.

#include <cstdint>
#include <span>

#include "resources/handheld/resource_ids.h"

// The BMP file of the bitmap resource, or an empty span for an unknown number.
std::span<const uint8_t> BitmapResource(int resourceId);
