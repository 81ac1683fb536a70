/*
 * The magnitude legend's dialog template holds the labels; OnPaint draws the stars in a black
 * column, using the sky view's palette and the star style the settings give. The legend is created
 * as a child of the view at kLegendTopLeft.
 */
#include "shell/magnitude_legend.h"

#include <string>

#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "dialogs/dialog_template_builder.h"
#include "skyview/sky_view.h"
#include "skyview/star_field.h"

namespace {

constexpr gfx::Rect kStarColumn{40, 22, 68, 116};
// Stars fall 13 pixels apart: class 6 sits at y = 30 + 13 × 6 = 108.
constexpr int kStarX = 54, kFirstStarY = 30, kStarSpacing = 13;
constexpr int kLegendClasses = 7;  // magnitudes 0 to 6
// All seven stars use this one colour index, so only the brightness class varies between them.
constexpr int kLegendColourIndex = 2;
// Below the frame's text lines, at the left edge.
constexpr ui::Point kLegendTopLeft{0, 56};

}  // namespace

ui::DialogTemplate MagnitudeLegendTemplate() {
    DialogTemplateBuilder legend(kDialogMagnitudeLegend, "", 62, 76);
    legend.Label("Magnitudes", {4, 2, 56, 8});
    // Each number beside its star: 13 pixels apart is 8 dialog units down.
    for (int magnitude = 0; magnitude < kLegendClasses; ++magnitude)
        legend.Label(std::to_string(magnitude), {48, 15 + 8 * magnitude, 10, 8});
    return legend.Template();
}

MagnitudeLegend::MagnitudeLegend(SkyView& sky, const Settings& settings)
    : ui::Dialog(MagnitudeLegendTemplate()), sky_(sky), settings_(settings) {}

MagnitudeLegend::~MagnitudeLegend() { Destroy(); }

bool MagnitudeLegend::Open(ui::Window& view) { return CreateAsChild(view, kLegendTopLeft); }

void MagnitudeLegend::OnPaint(gfx::Handle dc) {
    gfx::FillRect(dc, kStarColumn, sky_.palette.blackBrush);
    gfx::Select(dc, sky_.palette.skyPen);
    gfx::Select(dc, sky_.palette.starBrush);
    // The style is taken again on every paint, so the legend follows any change in the settings.
    const StarStyle style = StarStyleFor(sky_, settings_);
    for (int starClass = 0; starClass < kLegendClasses; ++starClass)
        DrawStar(dc, style, kStarX, kFirstStarY + kStarSpacing * starClass, starClass, kLegendColourIndex);
}
