#pragma once
#include "platform/gfx/blit.h"
#include "platform/gfx/handle.h"

struct SkySurfaces;

// The small picture of the Sun or a planet. Its block is copied with the
// top-left corner at (x - width / 2, y - width / 2) from the body's pixel.
struct BodyImage {
    int resourceId = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels of the block the sky copies
};

// An empty image (resource 0) for the Moon and for an index outside 0-8.
BodyImage BodyImageOf(int body);

// Copies a width x blockHeight block of the image centred on (x, y).
void DrawBodyImage(gfx::Handle dc, const SkySurfaces& surfaces, const BodyImage& image, int x, int y,
                   int blockHeight, gfx::RasterOp op);

// Sun and planet pictures combine with the sky: XOR on an inverted sky, OR otherwise.
gfx::RasterOp BodyImageOp(bool invertColours);
