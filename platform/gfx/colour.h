#pragma once
#include <cstdint>

namespace gfx {

// A colour as 0x00BBGGRR: red in the low byte. Surfaces store pixels in this
// same layout, so reading and writing a pixel needs no conversion.
using Colour = uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Returned by pixel reads outside the drawing area and by calls on a bad handle.
inline constexpr Colour kInvalidColour = 0xFFFFFFFFu;

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);

}  // namespace gfx
