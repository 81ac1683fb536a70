/*
 * Each Next advances the 64-bit state by a multiply-and-add and returns a 32-bit output mixed from
 * the state as it was before the step.
 */
#include "platform/system/random.h"

#include <random>

namespace platform {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

// The increment must be odd, so the stream is shifted left and its low bit set; the seed goes in
// between two steps.
Random::Random(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1) | 1) {
  Next();
  state_ += seed;
  Next();
}

Random Random::SeededFromHost() {
  std::random_device entropy;
  const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  return Random(seed);
}

std::uint32_t Random::Next() {
  const std::uint64_t previous = state_;
  state_ = previous * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((previous >> 18) ^ previous) >> 27);
  const auto rotation = static_cast<std::uint32_t>(previous >> 59);
  return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

}  // namespace platform
