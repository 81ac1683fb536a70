#pragma once
#include <optional>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The shape a Messier object is drawn with, by its class.
enum class MessierSymbol {
    galaxy,             // an oval
    globularCluster,    // a circle with a cross
    openCluster,        // a ring of dots
    nebula,             // a square: diffuse nebulae and the supernova remnant
    planetaryNebula,    // a small circle with four rays
    other,              // a diagonal cross: star clouds, double stars, asterisms
};
MessierSymbol MessierSymbolOf(int objectClass);

// The screen pixel of Messier object `index` (0-109) as the layer places it, or
// nothing when the layer hides it (behind the viewer, off the screen, or below
// the horizon when that is hidden), the same rules as for stars.
std::optional<gfx::Point> MessierPixel(SkyView& view, const Settings& settings, int index);

// Where the layer draws: each visible object's pixel and, with labels on, the box
// of its "M<number>" beside it, unless that would cover a number already placed
// (in a crowd the lowest number speaks for its neighbours until the view zooms
// in). Text is measured in the device context's font.
struct MessierMark {
    int index = 0;
    gfx::Point pixel;
    std::optional<gfx::Rect> numberBox;
};
std::vector<MessierMark> LayOutMessierObjects(SkyView& view, const Settings& settings, gfx::Handle dc);

// The Messier layer: the symbols and numbers of the layout.
void DrawMessierObjects(SkyView& view, const Settings& settings, gfx::Handle dc);
