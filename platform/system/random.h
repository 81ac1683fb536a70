#pragma once
// The machine's random numbers: a small permuted congruential generator (32-bit output, 64-bit
// state). The same seed always gives the same sequence, so runs can be reproduced; every bit of
// the output is usable on its own (callers take "value AND 31" or "value mod 7").

#include <cstdint>

namespace platform {

class Random {
 public:
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  // `stream` selects one of 2^63 independent sequences for the same seed.
  explicit Random(std::uint64_t seed, std::uint64_t stream = kDefaultStream);
  // Seeded from the host's entropy: different on every run.
  static Random SeededFromHost();

  std::uint32_t Next();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace platform
