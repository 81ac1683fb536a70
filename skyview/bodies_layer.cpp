/*
 * Draws the Sun, the Moon and the planets on the sky. DrawnBodyPixel projects a body's altitude
 * and azimuth to a screen pixel and applies the visibility rules from the settings. DrawBodies
 * walks every body index, asks for that pixel and, when there is one, draws the body and, if
 * labels are on, a leader line and its name. The Moon always goes through the moon drawing instead
 * of a bitmap, and so does Venus while the ecliptic is shown.
 */
#include "skyview/bodies_layer.h"

#include <cstdint>

#include "engine/body_state.h"
#include "platform/gfx/gfx.h"
#include "skyview/body_images.h"
#include "skyview/layer_support.h"
#include "skyview/moon_drawing.h"
#include "skyview/sky_view.h"

namespace {

// These are offsets from the body's pixel. The leader ends at (x - 16, y + 12), and the name box
// is 72 by 14 pixels, from (x - 36, y + 6) to (x + 36, y + 20).
constexpr int kLeaderDx = -16, kLeaderDy = 12;
constexpr int kNameLeft = -36, kNameTop = 6, kNameRight = 36, kNameBottom = 20;

// The Sun and the Moon follow one switch and every other body follows another. A body below the
// horizon is hidden only when the settings hide such bodies, and the screen test comes last.
bool IsHidden(const Settings& settings, int body, const BodyState& state, bool onScreen) {
    const bool sunOrMoon = body == static_cast<int>(BodyId::Sun) || body == static_cast<int>(BodyId::Moon);
    if (sunOrMoon && !IsOn(settings, DisplayFlag::showSunMoon)) return true;
    if (!sunOrMoon && !IsOn(settings, DisplayFlag::showPlanets)) return true;
    if (HidesBelowHorizon(settings) && state.altitude < 0.0) return true;
    return !onScreen;
}

void DrawBody(SkyView& view, const Settings& settings, gfx::Handle dc, int body, int x, int y) {
    const gfx::RasterOp op = BodyImageOp(IsOn(settings, DisplayFlag::invertColours));
    switch (static_cast<BodyId>(body)) {
        case BodyId::Sun:
            // With the to-scale flag the Sun is drawn as a disc. Otherwise its bitmap is copied at
            // its full block height.
            if (IsOn(settings, DisplayFlag::sunMoonToScale))
                DrawSunDisc(view, dc, x, y);
            else
                DrawBodyImage(dc, view.surfaces, BodyImageOf(body), x, y, BodyImageOf(body).height, op);
            return;
        case BodyId::Moon:
            DrawMoon(view, settings, dc, x, y, {});
            return;
        // Venus uses the moon drawing with the venus option only while the ecliptic is shown.
        // Otherwise it falls through to its bitmap.
        case BodyId::Venus:
            if (IsOn(settings, DisplayFlag::showEcliptic)) {
                DrawMoon(view, settings, dc, x, y, {.venus = true});
                return;
            }
            [[fallthrough]];
        default:
            DrawBodyImage(dc, view.surfaces, BodyImageOf(body), x, y, BodyImageOf(body).height, op);
    }
}

void DrawBodyName(const SkyView& view, gfx::Handle dc, int body, int x, int y) {
    gfx::Select(dc, view.palette.linePen);
    gfx::MoveTo(dc, x, y);
    gfx::LineTo(dc, x + kLeaderDx, y + kLeaderDy);
    // A transparent background keeps the name from painting a filled box over the sky behind it.
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    gfx::SetTextColour(dc, view.palette.colours.label);
    gfx::Rect box{x + kNameLeft, y + kNameTop, x + kNameRight, y + kNameBottom};
    gfx::DrawTextInRect(dc, BodyName(static_cast<BodyId>(body)), box,
                        gfx::kTextLeft | gfx::kTextSingleLine | gfx::kTextNoClip | gfx::kTextNoPrefix);
}

}  // namespace

std::optional<gfx::Point> DrawnBodyPixel(SkyView& view, const Settings& settings, int body) {
    if (body < 0 || body >= kBodyCount) return std::nullopt;
    SkyViewState& state = view.state;
    const BodyState& record = view.scene.bodies[body];
    const ProjectedPoint point = Project(state, record.altitude, record.azimuth, PixelScale(state));
    // The depth test comes first, so a point behind the viewer never reaches the visibility check.
    if (!IsInFront(point.depth) || IsHidden(settings, body, record, IsOnScreen(state, point))) return std::nullopt;
    const ScreenPoint screen = ToScreen(state, point.x, point.y);
    // The pixel travels as 16 bits, as the drawing calls took it.
    return gfx::Point{static_cast<int16_t>(static_cast<int>(screen.x)), static_cast<int16_t>(static_cast<int>(screen.y))};
}

void DrawBodies(SkyView& view, const Settings& settings, gfx::Handle dc) {
    for (int body = 0; body < kBodyCount; ++body) {
        const std::optional<gfx::Point> pixel = DrawnBodyPixel(view, settings, body);
        // The star pen and line brush are selected on every pass, even for a hidden body, so each
        // body starts from them after the previous label selected the line pen.
        gfx::Select(dc, view.palette.starPen);
        gfx::Select(dc, view.palette.lineBrush);
        if (!pixel) continue;
        DrawBody(view, settings, dc, body, pixel->x, pixel->y);
        if (IsOn(settings, DisplayFlag::showLabels)) DrawBodyName(view, dc, body, pixel->x, pixel->y);
    }
}
