#pragma once
#include <span>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

namespace gfx {

// All coordinates are logical pixels of the DC. Boxes follow the usual rule: the
// right and bottom edges are outside the shape. Outlines use the selected pen
// (nothing for the null pen), fills the selected brush (nothing for the null brush).
// Drawing is clipped to the surface and the DC's clip rectangle. Each call returns
// false for a bad DC or a DC without a surface.

// Sets one pixel; returns the colour set, or kInvalidColour when the pixel is outside.
Colour SetPixel(Handle dc, int x, int y, Colour c);
// kInvalidColour outside the surface (or the clip rectangle) or on a bad DC.
Colour GetPixel(Handle dc, int x, int y);

// Moves the current position; returns the previous one.
Point MoveTo(Handle dc, int x, int y);
Point CurrentPosition(Handle dc);
// A line from the current position to (x, y) with the pen; (x, y) itself is not
// drawn and becomes the current position.
bool LineTo(Handle dc, int x, int y);
// Lines through the points, the last point excluded; the current position is unchanged.
bool Polyline(Handle dc, std::span<const Point> points);

bool DrawRectangle(Handle dc, const Rect& box);
// Fills with the given brush (not the selected one), no outline.
bool FillRect(Handle dc, const Rect& box, Handle brush);
// A one-pixel frame inside the box, painted with the given brush.
bool FrameRect(Handle dc, const Rect& box, Handle brush);
// Replaces every pixel of the box with its complement.
bool InvertRect(Handle dc, const Rect& box);
// The ellipse inscribed in the box.
bool DrawEllipse(Handle dc, const Rect& box);
// A closed polygon, filled with the odd-even rule and outlined with the pen.
bool DrawPolygon(Handle dc, std::span<const Point> points);

}  // namespace gfx
