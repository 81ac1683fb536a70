/*
 * Decodes and encodes the six-byte detail records of the embedded stardetails.dat and looks stars
 * up by Bright Star Catalogue number. ShippedStarDetail slices the embedded bytes by index.
 * IndicesByHr calls it once for each index, then sorts the (number, index) pairs.
 * ShippedStarIndexOfHr binary-searches that sorted table.
 */
#include "engine/star_details.h"

#include <algorithm>
#include <vector>

namespace {

uint16_t ReadLittleEndian16(std::span<const uint8_t, kStarDetailBytes> bytes, std::size_t offset) {
    // The low byte comes first; integer promotion before the shift keeps the high byte from being
    // lost.
    return uint16_t(bytes[offset] | (bytes[offset + 1] << 8));
}

void WriteLittleEndian16(uint16_t value, std::span<uint8_t, kStarDetailBytes> bytes, std::size_t offset) {
    bytes[offset] = uint8_t(value & 0xff);
    bytes[offset + 1] = uint8_t(value >> 8);
}

// Star indices by Bright Star Catalogue number, built on first use.
const std::vector<std::pair<int, int>>& IndicesByHr() {
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe.
    static const std::vector<std::pair<int, int>> table = [] {
        std::vector<std::pair<int, int>> pairs;
        pairs.reserve(kStarCount);
        for (int i = 0; i < kStarCount; ++i) pairs.emplace_back(ShippedStarDetail(i).hrNumber, i);
        // Pairs sort by number and then by index, so when a number repeats, the lowest index comes
        // first.
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    return table;
}

}  // namespace

StarDetail DecodeStarDetail(std::span<const uint8_t, kStarDetailBytes> bytes) {
    // The signed motion fields are read as unsigned and cast back, so the bytes FF FF give -1.
    return {ReadLittleEndian16(bytes, 0), int16_t(ReadLittleEndian16(bytes, 2)), int16_t(ReadLittleEndian16(bytes, 4))};
}

void EncodeStarDetail(const StarDetail& detail, std::span<uint8_t, kStarDetailBytes> bytes) {
    WriteLittleEndian16(detail.hrNumber, bytes, 0);
    WriteLittleEndian16(uint16_t(detail.properMotionRa), bytes, 2);
    WriteLittleEndian16(uint16_t(detail.properMotionDec), bytes, 4);
}

StarDetail ShippedStarDetail(int index) {
    const std::span<const uint8_t> all = ShippedStarDetails();
    // Record index+1 must end within the data: with 54,576 bytes, index 9095 ends exactly at
    // 54,576 and passes, while 9096 fails and gives the zero record.
    if (index < 0 || std::size_t(index + 1) * kStarDetailBytes > all.size()) return {};
    return DecodeStarDetail(std::span<const uint8_t, kStarDetailBytes>(all.data() + index * kStarDetailBytes,
                                                                       kStarDetailBytes));
}

int ShippedStarIndexOfHr(int hrNumber) {
    const auto& table = IndicesByHr();
    // Searching with index -1 finds the first pair with that number, because every real index is 0
    // or more.
    const auto found = std::lower_bound(table.begin(), table.end(), std::pair<int, int>(hrNumber, -1));
    return found != table.end() && found->first == hrNumber ? found->second : -1;
}
