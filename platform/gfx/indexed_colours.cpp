#include "platform/gfx/indexed_colours.h"

#include <algorithm>
#include <array>

namespace gfx {

namespace {
constexpr Colour kRgbMask = 0x00FFFFFFu;
// Set in every key of the table, so that black is told from an empty slot.
constexpr uint32_t kUsedKeyBit = 0x01000000u;
// Four slots for each colour a palette can hold keep the probes short.
constexpr int kSlotBits = 10;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
constexpr uint32_t kGoldenRatioMultiplier = 2654435761u;  // Knuth's multiplicative hash

std::size_t HomeSlot(uint32_t key) { return (key * kGoldenRatioMultiplier) >> (32 - kSlotBits); }
}  // namespace

std::optional<IndexedColours> IndexColours(std::span<const Colour> pixels) {
    std::array<uint32_t, kSlots> keys{};
    std::array<uint8_t, kSlots> slotIndex{};
    IndexedColours indexed;
    indexed.indices.resize(pixels.size());
    // Charts are runs of one colour: each run is looked up once.
    for (std::size_t start = 0; start < pixels.size();) {
        const Colour pixel = pixels[start];
        std::size_t end = start + 1;
        while (end < pixels.size() && pixels[end] == pixel) ++end;
        const uint32_t key = (pixel & kRgbMask) | kUsedKeyBit;
        std::size_t slot = HomeSlot(key);
        while (keys[slot] != key && keys[slot] != 0) slot = (slot + 1) % kSlots;
        if (keys[slot] == 0) {
            if (indexed.palette.size() == kMaxIndexedColours) return std::nullopt;
            keys[slot] = key;
            slotIndex[slot] = static_cast<uint8_t>(indexed.palette.size());
            indexed.palette.push_back(key & kRgbMask);
        }
        std::fill(indexed.indices.begin() + start, indexed.indices.begin() + end, slotIndex[slot]);
        start = end;
    }
    return indexed;
}

}  // namespace gfx
