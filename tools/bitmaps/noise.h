#pragma once
// Deterministic smooth noise on 3-D points (so that textures wrap seamlessly round a sphere).

namespace bitmaps {

// Value noise in [0, 1], smooth, with unit lattice spacing; `seed` selects an independent field.
double ValueNoise(double x, double y, double z, int seed);

// A well-mixed pseudo-random value in [0, 1) for the pair (a, b): neighbouring pairs give
// unrelated values, unlike ValueNoise.
double Hash01(int a, int b, int seed);

// Sum of `octaves` layers of value noise, each twice the frequency and half the weight of the
// last, normalised back to [0, 1].
double FractalNoise(double x, double y, double z, int octaves, int seed);

}  // namespace bitmaps
