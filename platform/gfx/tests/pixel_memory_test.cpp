#include "platform/gfx/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gfx {
namespace {

constexpr std::size_t kKiB = 1024;

struct Block {
    unsigned char* memory;
    std::size_t bytes;
    unsigned char mark;
};

Block Take(std::size_t bytes, unsigned char mark) {
    auto* memory = static_cast<unsigned char*>(AllocatePixelMemory(bytes));
    std::memset(memory, mark, bytes);
    return Block{memory, bytes, mark};
}

bool Intact(const Block& b) { return std::all_of(b.memory, b.memory + b.bytes, [&b](unsigned char c) { return c == b.mark; }); }

// Blocks of every kind (heap, shared pages of every granule count, pages of their own) taken,
// given back and taken again in a mixed order: each keeps its own bytes, so no two overlap.
TEST(PixelMemoryTest, BlocksOfEveryKindKeepTheirBytesWhileOthersComeAndGo) {
    const std::size_t sizes[] = {4,          127 * kKiB, 128 * kKiB, 128 * kKiB + 1, 300 * kKiB,   636 * kKiB,
                                 1920000,    2048 * kKiB, 2048 * kKiB + 4, 64 * kKiB * 7 + 1, 5000 * kKiB, 200 * kKiB};
    std::vector<Block> live;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t bytes : sizes) live.push_back(Take(bytes, mark++));
        for (std::size_t i = round % 2; i < live.size(); i += 2) {
            ASSERT_TRUE(Intact(live[i])) << live[i].bytes << " bytes";
            ReleasePixelMemory(live[i].memory, live[i].bytes);
            live[i].memory = nullptr;
        }
        live.erase(std::remove_if(live.begin(), live.end(), [](const Block& b) { return b.memory == nullptr; }), live.end());
    }
    for (const Block& b : live) {
        EXPECT_TRUE(Intact(b)) << b.bytes << " bytes";
        ReleasePixelMemory(b.memory, b.bytes);
    }
}

// The surfaces of a few windows share one 2 MiB page, and a window's freed surface is where the
// next one goes: no fresh page (and no fresh page fault) for either.
TEST(PixelMemoryTest, WindowSizedBlocksShareAPageAndReuseFreedSpace) {
    const auto page = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) >> 21; };
    void* first = AllocatePixelMemory(636 * kKiB);
    void* second = AllocatePixelMemory(456 * kKiB);
    void* third = AllocatePixelMemory(333 * kKiB);
    EXPECT_EQ(page(first), page(second));
    EXPECT_EQ(page(first), page(third));
    ReleasePixelMemory(second, 456 * kKiB);
    void* again = AllocatePixelMemory(400 * kKiB);
    EXPECT_EQ(again, second);
    for (auto [memory, bytes] : {std::pair{first, 636 * kKiB}, {third, 333 * kKiB}, {again, 400 * kKiB}}) ReleasePixelMemory(memory, bytes);
}

}  // namespace
}  // namespace gfx
