#include "skyview/star_field.h"

#include <algorithm>
#include <array>

#include "engine/star_catalogue.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

constexpr std::array<StarDiscExtent, 8> kDiscExtents = {{
    {4, 4}, {4, 3}, {3, 4}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0},
}};

// Chart discs grow in proportion to the magnification label, never shrink.
constexpr double kChartLabelPerFactor = 40.0;

// The label means most at the narrowest field (100 at a field scale of 0.01). Fields wider
// than the whole sky give larger numbers (up to the printable limit near a field scale of 1),
// which mean no magnification at all; the factor stops at the narrowest field's.
double ChartFactor(double magnificationLabel) {
    static const double largest = MagnificationLabel(kMinimumFieldScale) / kChartLabelPerFactor;
    return std::clamp(magnificationLabel / kChartLabelPerFactor, 1.0, largest);
}

}  // namespace

StarStyle StarStyleFor(const SkyView& view, const Settings& settings) {
    return StarStyle{IsOn(settings, DisplayFlag::colourStars), IsOn(settings, DisplayFlag::starchart),
                     view.state.magnificationLabel, &view.surfaces.starColours};
}

StarDiscExtent StarDiscExtentOf(int starClass) {
    if (starClass < 0 || starClass >= static_cast<int>(kDiscExtents.size())) return {};
    return kDiscExtents[starClass];
}

void DrawStar(gfx::Handle dc, const StarStyle& style, int x, int y, int starClass, int colourIndex) {
    const StarDiscExtent extent = StarDiscExtentOf(starClass);
    gfx::Rect box{x - extent.lead, y - extent.lead, x + extent.trail, y + extent.trail};
    if (style.starchart) {
        const double k = ChartFactor(style.magnificationLabel);
        box = {static_cast<int>(x - extent.lead * k), static_cast<int>(y - extent.lead * k),
               static_cast<int>(x + extent.trail * k), static_cast<int>(y + extent.trail * k)};
    }
    if (!style.colourStars || style.colours == nullptr) {
        gfx::DrawEllipse(dc, box);
        return;
    }
    const gfx::Colour colour = StarColour(*style.colours, starClass, colourIndex);
    const gfx::Handle brush = gfx::CreateBrush(colour);
    const gfx::Handle pen = gfx::CreatePen(1, colour);
    const gfx::Handle oldBrush = gfx::Select(dc, brush);
    const gfx::Handle oldPen = gfx::Select(dc, pen);
    gfx::DrawEllipse(dc, box);
    gfx::Select(dc, oldPen);
    gfx::Select(dc, oldBrush);
    gfx::DeleteObject(pen);
    gfx::DeleteObject(brush);
}

int StarsToDraw(const Settings& settings) {
    if (IsOn(settings, DisplayFlag::smartStar)) return kStarCount;
    return StarCountForLevel(StarCountIndex(settings) + 1);
}

void DrawStarField(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const StarCatalogue& catalogue = view.scene.catalogue;
    if (!catalogue.stars) return;
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    const StarStyle style = StarStyleFor(view, settings);
    gfx::Select(dc, view.palette.skyPen);
    gfx::Select(dc, view.palette.starBrush);

    const int count = StarsToDraw(settings);
    for (int i = 0; i < count; ++i) {
        const StarRecord& star = catalogue.stars[i];
        if (hideBelow && star.altitude < 0.0f) continue;
        const ProjectedPoint point = Project(state, star.altitude, star.azimuth, scale);
        if (!IsInFront(point.depth) || !IsOnScreen(state, point)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        DrawStar(dc, style, pixel.x, pixel.y, BrightnessClass(i), star.colourClass);
    }
}
