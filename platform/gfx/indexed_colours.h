#pragma once
// A picture of few colours as a palette and a palette index for each pixel: what an indexed
// PNG stores, a third of the bytes of the same picture in RGB to compress.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/colour.h"

namespace gfx {

inline constexpr std::size_t kMaxIndexedColours = 256;

struct IndexedColours {
    std::vector<Colour> palette;   // the distinct colours, in the order they first appear
    std::vector<uint8_t> indices;  // one per pixel, into `palette`
};

// nullopt when the pixels have more than kMaxIndexedColours colours. A pixel's unused fourth
// byte is no part of its colour.
std::optional<IndexedColours> IndexColours(std::span<const Colour> pixels);

}  // namespace gfx
