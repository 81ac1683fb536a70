/*
 * Draws a four-stroke diagonal cross around a point on a transparent background, or erases it with
 * the sky pen.
 */
#include "skyview/sights.h"

#include "platform/gfx/gfx.h"
#include "skyview/sky_view.h"

namespace {
// Each stroke spans 5 to 10 pixels diagonally, leaving the centre open.
constexpr int kInner = 5, kOuter = 10;  // pixels from the centre along each axis
}

void DrawSights(const SkyView& view, gfx::Handle dc, int x, int y, bool erase) {
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    gfx::Select(dc, erase ? view.palette.skyPen : view.palette.starPen);
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            gfx::MoveTo(dc, x + dx * kInner, y + dy * kInner);
            gfx::LineTo(dc, x + dx * kOuter, y + dy * kOuter);
        }
    }
}
