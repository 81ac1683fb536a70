#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

std::vector<std::uint32_t> Draw(Random random, int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  EXPECT_EQ(Draw(Random(1234), 100), Draw(Random(1234), 100));
  EXPECT_NE(Draw(Random(1234), 100), Draw(Random(1235), 100));
  EXPECT_NE(Draw(Random(1234, 1), 100), Draw(Random(1234, 2), 100));
}

TEST(Random, MatchesThePublishedGeneratorOutput) {
  // The reference generator's first outputs for seed 42, sequence 54; a change here would
  // change every reproducible run.
  EXPECT_EQ(Draw(Random(42, 54), 6),
            (std::vector<std::uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e}));
}

TEST(Random, LowBitsAreEvenlySpread) {
  // Callers reduce with "AND 31" and "mod 7"; a plain congruential generator fails this.
  constexpr int kDraws = 32'000;
  std::array<int, 32> counts{};
  Random random(7);
  for (int i = 0; i < kDraws; ++i) ++counts[random.Next() & 31];
  for (int count : counts) EXPECT_NEAR(count, kDraws / 32, 150);
}

}  // namespace
}  // namespace platform
