/*
 * Makes Region predicates for circles, rings, round-ended segments, boxes and box outlines, and
 * combines coloured regions into a Shader through Layers. Each region is a lambda that captures
 * its numbers by value.
 */
#include "tools/bitmaps/vector_picture.h"

#include <algorithm>
#include <cmath>

namespace bitmaps {

Shader Layers(std::vector<Layer> layers) {
  return [layers = std::move(layers)](double x, double y) -> Sample {
    // The search runs from the last layer back, so the first hit is the topmost; a point that no
    // layer covers gives a default Sample.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
      if (it->region(x, y)) return {it->colour, 1};
    return {};
  };
}

Region Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

Region Ring(double cx, double cy, double r, double halfThickness) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) <= halfThickness; };
}

Region Segment(double ax, double ay, double bx, double by, double halfWidth) {
  return [=](double x, double y) {
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the point's projection onto the segment, clamped to 0 and 1, so points beyond either
    // end are measured to that end, which rounds the stroke. A zero-length segment becomes a disc
    // around a.
    const double t = lengthSquared > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) <= halfWidth;
  };
}

Region Box(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Region BoxOutline(double left, double top, double right, double bottom, double thickness) {
  return [=](double x, double y) {
    const bool inOuter = x >= left && x < right && y >= top && y < bottom;
    // The inner box shrinks by thickness on every side; when thickness reaches half the width or
    // height, the inner box is empty and the whole box counts.
    const bool inInner = x >= left + thickness && x < right - thickness && y >= top + thickness &&
                         y < bottom - thickness;
    return inOuter && !inInner;
  };
}

}  // namespace bitmaps
