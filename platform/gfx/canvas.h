#pragma once
// Internal: the clipped pixel writer every primitive draws through, so that no
// primitive can write outside its surface or its DC's clip rectangle.
#include <optional>

#include "platform/gfx/object_table.h"

namespace gfx::detail {

struct Canvas {
    Surface* surface = nullptr;
    Rect clip;     // device pixels, already inside the surface
    Point origin;  // added to logical coordinates

    void Plot(int x, int y, Colour c) const;  // logical coordinates
    // Fills logical pixels x0 <= x < x1 on row y.
    void FillSpan(int y, int x0, int x1, Colour c) const;
    void FillBox(const Rect& logical, Colour c) const;
    // A pen's footprint at one point: a width x width square around it.
    void Stamp(int x, int y, const PenData& pen) const;
    bool Visible(int x, int y) const;  // logical point inside the clip
};

// nullopt when the DC is bad or has nothing to draw into.
std::optional<Canvas> CanvasOf(Handle dc);
DcData* DcOf(Handle dc);

}  // namespace gfx::detail
