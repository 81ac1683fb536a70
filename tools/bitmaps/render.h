#pragma once
// Anti-aliased rendering: a drawing is a function of the continuous position in pixel units
// ((0, 0) is the top-left corner of the top-left pixel), evaluated on a grid of sub-samples per
// pixel and averaged in linear light.

#include <functional>

#include "tools/bitmaps/colour.h"

namespace bitmaps {

// Colour and opacity of one point of a drawing.
struct Sample {
  Colour colour;
  double alpha = 0;
};

using Shader = std::function<Sample(double x, double y)>;

// The drawing composited over `background`, with samplesPerAxis * samplesPerAxis samples a pixel.
Image Render(int width, int height, int samplesPerAxis, const Shader& shader,
             Colour background = {});

// Fraction of each pixel (top row first) where `inside` holds.
std::vector<double> Coverage(int width, int height, int samplesPerAxis,
                             const std::function<bool(double x, double y)>& inside);

}  // namespace bitmaps
