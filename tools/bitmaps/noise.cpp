/*
 * Noise built on a hash of integer lattice points: ValueNoise blends the eight corner values
 * around a point with a smooth fade, FractalNoise sums octaves of it, and Hash01 reads the hash
 * directly on the plane z = 0.
 */
#include "tools/bitmaps/noise.h"

#include <cmath>
#include <cstdint>

namespace bitmaps {
namespace {

double LatticeValue(int64_t x, int64_t y, int64_t z, int seed) {
  uint64_t h = uint64_t(x) * 0x9E3779B97F4A7C15ull ^ uint64_t(y) * 0xC2B2AE3D27D4EB4Full ^
               uint64_t(z) * 0x165667B19E3779F9ull ^ uint64_t(seed) * 0xD6E8FEB86659FD93ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  // The top 53 bits divided by 2^53 give a double in [0, 1) with every bit exact.
  return double(h >> 11) / double(1ull << 53);
}

// Quintic 6t^5 - 15t^4 + 10t^3: 0 at t = 0 and 1 at t = 1, with zero first and second derivatives
// at both ends, so the noise shows no creases at lattice cell boundaries.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double ValueNoise(double x, double y, double z, int seed) {
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int64_t ix = int64_t(fx), iy = int64_t(fy), iz = int64_t(fz);
  const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
  auto v = [&](int dx, int dy, int dz) { return LatticeValue(ix + dx, iy + dy, iz + dz, seed); };
  const double x00 = Lerp(v(0, 0, 0), v(1, 0, 0), tx), x10 = Lerp(v(0, 1, 0), v(1, 1, 0), tx);
  const double x01 = Lerp(v(0, 0, 1), v(1, 0, 1), tx), x11 = Lerp(v(0, 1, 1), v(1, 1, 1), tx);
  return Lerp(Lerp(x00, x10, ty), Lerp(x01, x11, ty), tz);
}

double Hash01(int a, int b, int seed) { return LatticeValue(a, b, 0, seed); }

double FractalNoise(double x, double y, double z, int octaves, int seed) {
  double sum = 0, weight = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    // seed + 7 * i gives each octave its own field, so the octaves' lattices do not repeat one
    // another.
    sum += weight * ValueNoise(x * frequency, y * frequency, z * frequency, seed + 7 * i);
    total += weight;
    weight *= 0.5;
    frequency *= 2;
  }
  return sum / total;
}

}  // namespace bitmaps
