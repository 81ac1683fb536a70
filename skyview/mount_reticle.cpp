/*
 * Shows where a connected mount points and links the mount to the view's coordinates.
 * ScopeLineText formats the mount's pointing as text. PlaceOfDatePixel converts an equatorial
 * place of date to altitude and azimuth at the scene's time, projects it, and gives no pixel when
 * the point is behind the view or off screen. DrawMountReticle uses both to draw a ring, a cross
 * and the scope line. AimPlaceOfDate reads the view's centre after normalising the state.
 */
#include "skyview/mount_reticle.h"

#include <cmath>
#include <cstdio>

#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/projection.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

constexpr int kRingRadius = 8;                // pixels
constexpr int kArmInner = 3, kArmOuter = 13;  // the cross's arms, pixels from the middle
constexpr gfx::Rect kScopeLineBox{4, 52, 240, 68};  // under the three text lines
// A light red stands out on the twilight blues, on black and on white, and the night
// mode's filter turns it into a bright shade of its red.
constexpr gfx::Colour kReticleColour = gfx::Rgb(255, 96, 96);
constexpr unsigned kReticleLineFormat = gfx::kTextLeft | gfx::kTextSingleLine | gfx::kTextNoPrefix;

}  // namespace

std::string ScopeLineText(const field::MountPointing& pointing) {
    // Whole seconds of time and whole arcminutes, rounded, carried upwards.
    long long raSeconds = std::llround(std::fmod(pointing.rightAscensionHours, 24.0) * 3600.0) % (24 * 3600);
    if (raSeconds < 0) raSeconds += 24 * 3600;
    const long long decMinutes = std::llround(std::abs(pointing.declinationDegrees) * 60.0);
    // The minus sign appears only when the rounded minutes are nonzero, so -0.004 degrees prints
    // as +00:00 rather than -00:00.
    const char sign = pointing.declinationDegrees < 0.0 && decMinutes > 0 ? '-' : '+';
    char text[64];
    std::snprintf(text, sizeof text, "Scope RA %02lld:%02lld:%02lld Dec %c%02lld:%02lld", raSeconds / 3600,
                  raSeconds / 60 % 60, raSeconds % 60, sign, decMinutes / 60, decMinutes % 60);
    return text;
}

std::optional<gfx::Point> PlaceOfDatePixel(SkyView& view, double rightAscensionHours, double declinationDegrees) {
    const Horizontal place = EquatorialToHorizontal(view.scene.time, rightAscensionHours, declinationDegrees);
    const ProjectedPoint point = Project(view.state, place.altitude, place.azimuth, PixelScale(view.state));
    if (!IsInFront(point.depth) || !IsOnScreen(view.state, point)) return std::nullopt;
    return ScreenPixel(view.state, point);
}

EquatorialHours AimPlaceOfDate(SkyView& view) {
    // The centre is read only after Normalise has run with the scene's time, so the values
    // returned are the ones the drawing layers read from the same state.
    Normalise(view.state, view.scene.time);
    return {Value(view.state.centreRightAscension), Value(view.state.centreDeclination)};
}

void DrawMountReticle(SkyView& view, gfx::Handle dc) {
    if (!view.mount) return;
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    // When the pointing is behind the view or off screen, the reticle is skipped but the scope
    // line below is still drawn.
    if (const std::optional<gfx::Point> at =
            PlaceOfDatePixel(view, view.mount->rightAscensionHours, view.mount->declinationDegrees)) {
        const gfx::Handle pen = gfx::CreatePen(1, kReticleColour);
        const gfx::Handle oldPen = gfx::Select(dc, pen);
        // The null brush makes the ellipse an outline, so the sky under the ring stays visible.
        const gfx::Handle oldBrush = gfx::Select(dc, gfx::StockObject(gfx::Stock::NullBrush));
        // The right and bottom edges are exclusive, hence the +1. With a radius of 8 the ring
        // covers x-8 to x+8, which is 17 pixels centred on the point.
        gfx::DrawEllipse(dc, {at->x - kRingRadius, at->y - kRingRadius, at->x + kRingRadius + 1, at->y + kRingRadius + 1});
        for (const int sign : {-1, 1}) {
            // Each arm runs from 3 to 13 pixels out. This leaves a gap of 3 pixels around the
            // target and makes every arm 10 pixels long.
            gfx::MoveTo(dc, at->x + sign * kArmInner, at->y);
            gfx::LineTo(dc, at->x + sign * kArmOuter, at->y);
            gfx::MoveTo(dc, at->x, at->y + sign * kArmInner);
            gfx::LineTo(dc, at->x, at->y + sign * kArmOuter);
        }
        // The old brush and pen are selected back in before DeleteObject, so the pen is no longer
        // selected into the dc when it is deleted.
        gfx::Select(dc, oldBrush);
        gfx::Select(dc, oldPen);
        gfx::DeleteObject(pen);
    }
    gfx::SetTextColour(dc, kReticleColour);
    gfx::Rect box = kScopeLineBox;
    gfx::DrawTextInRect(dc, ScopeLineText(*view.mount), box, kReticleLineFormat);
}
