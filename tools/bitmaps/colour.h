/*
 * Arithmetic on Colour triples, with conversions between sRGB-encoded components, linear light and
 * the 8-bit Rgb8 of image.h. The operators and Mix never clamp, so intermediate colours may leave
 * 0..1; only ToSrgb and ToRgb8 clamp.
 */
#pragma once
// Colours as sRGB components from 0 to 1, with the arithmetic the drawings need.

#include <algorithm>
#include <cmath>

#include "tools/bitmaps/image.h"

namespace bitmaps {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// Colour from 0-255 components.
constexpr Colour Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Colour Mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// 0 below `edge0`, 1 above `edge1`, a smooth S-curve between.
inline double SmoothStep(double edge0, double edge1, double v) {
  // Example: edges 0 and 10 with v = 5 give t = 0.5 and a result of 0.5; reversed edges (edge0
  // above edge1) give a falling curve.
  const double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

inline double SrgbToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double LinearToSrgb(double c) {
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

inline Colour ToLinear(Colour c) { return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)}; }
inline Colour ToSrgb(Colour c) {
  return {LinearToSrgb(Clamp01(c.r)), LinearToSrgb(Clamp01(c.g)), LinearToSrgb(Clamp01(c.b))};
}

inline Rgb8 ToRgb8(Colour c) {
  // Rounds to nearest, so 0.5 gives 127.5 and becomes 128.
  auto channel = [](double v) { return uint8_t(std::lround(Clamp01(v) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

inline Colour FromRgb8(Rgb8 p) { return Rgb(p.r, p.g, p.b); }

}  // namespace bitmaps
