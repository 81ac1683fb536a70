#include "skyview/red_screen.h"

#include <algorithm>

#include "settings/settings.h"
#include "skyview/palette.h"

namespace {
constexpr int kGreenBlueShare = 4;  // green plus blue count a quarter
}

gfx::Colour RedShadeOf(gfx::Colour colour) {
    const int greenBlue = (gfx::GreenOf(colour) + gfx::BlueOf(colour)) / kGreenBlueShare;
    return gfx::Rgb(std::max(gfx::RedOf(colour), greenBlue), 0, 0);
}

void MapToRedShades(gfx::Surface& surface, const gfx::Rect& area) {
    const gfx::Rect clipped = gfx::IntersectRects(area, gfx::SurfaceBounds(surface));
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        gfx::Colour* row = surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
        for (int x = clipped.left; x < clipped.right; ++x) row[x] = RedShadeOf(row[x]);
    }
}

void MapToRedShades(gfx::Surface& surface) { MapToRedShades(surface, gfx::SurfaceBounds(surface)); }

bool IsRedModeOn(const Settings& settings) { return ColourModeIndex(settings) == kRedMode; }

gfx::Surface ShownScreen(const gfx::Surface& deviceScreen, const Settings& settings) {
    gfx::Surface shown = deviceScreen;
    if (IsRedModeOn(settings)) MapToRedShades(shown);
    return shown;
}
