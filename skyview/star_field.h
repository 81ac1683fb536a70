#pragma once
#include "platform/gfx/handle.h"
#include "skyview/star_colours.h"

struct SkyView;
struct Settings;

// How stars are drawn in this frame.
struct StarStyle {
    bool colourStars = false;   // each star in its table colour
    bool starchart = false;     // discs grow with the magnification
    double magnificationLabel = 0.0;
    const StarColourTable* colours = nullptr;
};

StarStyle StarStyleFor(const SkyView& view, const Settings& settings);

// Extents of a star disc of a brightness class, in pixels from the star's pixel:
// to the left and top edge (lead) and to the right and bottom edge (trail).
struct StarDiscExtent {
    int lead = 0;
    int trail = 0;
};
StarDiscExtent StarDiscExtentOf(int starClass);

// One star disc at (x, y). Without colour stars it uses the selected pen and brush.
void DrawStar(gfx::Handle dc, const StarStyle& style, int x, int y, int starClass, int colourIndex);

// How many catalogue entries have positions and are drawn for these settings.
int StarsToDraw(const Settings& settings);

// The star field layer.
void DrawStarField(SkyView& view, const Settings& settings, gfx::Handle dc);
