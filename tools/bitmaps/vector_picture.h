#pragma once
// Flat shapes painted one over another, for icons and decorations.

#include <functional>
#include <vector>

#include "tools/bitmaps/render.h"

namespace bitmaps {

using Region = std::function<bool(double x, double y)>;

struct Layer {
  Region region;
  Colour colour;
};

// Shader showing, at each point, the colour of the last layer that covers it.
Shader Layers(std::vector<Layer> layers);

Region Circle(double cx, double cy, double r);
Region Ring(double cx, double cy, double r, double halfThickness);
// A stroke of the given half width along the segment, with round ends.
Region Segment(double ax, double ay, double bx, double by, double halfWidth);
// Axis-aligned box [left, right) x [top, bottom).
Region Box(double left, double top, double right, double bottom);
// Outline of a box, `thickness` wide inside its edges.
Region BoxOutline(double left, double top, double right, double bottom, double thickness);

}  // namespace bitmaps
