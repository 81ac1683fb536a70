/*
 * Draws the schematic top view of the solar system and switches the view into and out of it. Every
 * position comes from PointOnOrbit, which turns a stored heliocentric angle into a point on a
 * circle round kOrreryCentre. The planets and the Earth both use that rule, with radii from
 * OrreryOrbitRadius. DrawOrrery paints the rings, the Sun bitmap, the planets with optional names,
 * the Earth and a footnote. ToggleOrrery flips the mode flag, saves or restores the colour
 * settings, rebuilds the palette and presents.
 */
#include "skyview/orrery.h"

#include <array>
#include <cmath>

#include "engine/body_state.h"
#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/body_images.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"

namespace {

constexpr double kHalfTurn = 3.14159264907;
constexpr double kFullTurn = 6.28318529814;
// The nine rings run from 100 pixels down in steps of 10, so the innermost is 100 - 8*10 = 20.
// Together they cover Mercury's 20, the Earth's 40 and Pluto's 100.
constexpr int kOrbitCount = 9;
constexpr int kLargestOrbit = 100;
constexpr int kSunImageSize = 20;
constexpr int kEarthImageSize = 7;
constexpr int kLabelHalfWidth = 30, kLabelAbove = 10, kLabelBelow = 30;
constexpr gfx::Rect kFootnoteBox{10, 270, 200, 288};

gfx::Point PointOnOrbit(double storedAngle, double offset, int radius) {
    // Negating the stored angle turns increasing angles counter-clockwise, because sin for x and
    // -cos for y go clockwise from the top on screen. For example, angle 0 with the offset of a
    // quarter of kHalfTurn on radius 40 gives x = 120 + 28.28 and y = 130 - 28.28. These truncate
    // to (148, 101).
    const float angle = static_cast<float>(NormalizeModulo(-storedAngle + offset, kFullTurn));
    return {static_cast<int>(kOrreryCentre.x + radius * std::sin(angle)),
            static_cast<int>(kOrreryCentre.y - radius * std::cos(angle))};
}

void DrawOrbitName(gfx::Handle dc, std::string_view name, int centreX, int top) {
    // The box is 60 pixels wide, centred on centreX, and runs from 10 above top to 30 below it.
    // The text is centred on one line inside it.
    gfx::Rect box{centreX - kLabelHalfWidth, top - kLabelAbove, centreX + kLabelHalfWidth, top + kLabelBelow};
    gfx::DrawTextInRect(dc, name, box, gfx::kTextCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
}

// Sets the label colour and a transparent background. It is called again before each label and the
// footnote, after the bitmap drawing in between.
void DrawLabelsAs(const SkyView& view, gfx::Handle dc) {
    gfx::SetTextColour(dc, view.palette.colours.label);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
}

}  // namespace

int OrreryOrbitRadius(int body) {
    if (body < kFirstPlanet || body > kLastPlanet) return 0;
    // Mercury and Venus inside the Earth's ring, the others outside it.
    return body <= static_cast<int>(BodyId::Venus) ? (body + 1) * kOrreryRingSpacing
                                                   : (body + 2) * kOrreryRingSpacing;
}

gfx::Point OrreryPlanetPosition(double storedAngle, int orbitRadius) {
    return PointOnOrbit(storedAngle, kHalfTurn / 4.0, orbitRadius);
}

gfx::Point OrreryEarthPosition(double storedAngle) {
    // The same frame as the planets, so that an opposition puts a planet on the Sun-Earth line.
    return OrreryPlanetPosition(storedAngle, kOrreryEarthRadius);
}

void DrawOrrery(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const bool labels = IsOn(settings, DisplayFlag::showLabels);
    // The sky brush fills each ring's inside. Rings go from largest to smallest, so each smaller
    // disc covers only the inside of the larger one and every outline stays visible.
    gfx::Select(dc, view.palette.skyBrush);
    gfx::Select(dc, view.palette.linePen);
    gfx::SetBackgroundColour(dc, gfx::kBlack);
    for (int ring = 0; ring < kOrbitCount; ++ring) {
        const int radius = kLargestOrbit - ring * kOrreryRingSpacing;
        gfx::DrawEllipse(dc, {kOrreryCentre.x - radius, kOrreryCentre.y - radius, kOrreryCentre.x + radius,
                              kOrreryCentre.y + radius});
    }
    // SRCPAINT ORs the 20-pixel Sun onto the rings, centred at kOrreryCentre.
    gfx::BlockCopy(dc, kOrreryCentre.x - kSunImageSize / 2, kOrreryCentre.y - kSunImageSize / 2, kSunImageSize,
                   kSunImageSize, BitmapDc(view.surfaces, kBitmapSun), 0, 0, gfx::SRCPAINT);

    for (int body = kFirstPlanet; body <= kLastPlanet; ++body) {
        const BodyImage image = BodyImageOf(body);
        const gfx::Point at = OrreryPlanetPosition(view.scene.bodies[body].helioLongitude, OrreryOrbitRadius(body));
        DrawBodyImage(dc, view.surfaces, image, at.x, at.y, image.width, gfx::SRCPAINT);
        if (!labels) continue;
        DrawLabelsAs(view, dc);
        const int half = image.width / 2;
        // The name box is centred half an image width left of the planet's point, with its top
        // half a width above it.
        DrawOrbitName(dc, BodyName(static_cast<BodyId>(body)), at.x - half, at.y - half);
    }

    // The Earth's angle is read from the Sun's entry in the scene. It is copied with SRCCOPY, so
    // its 7-pixel square covers the ring under it.
    const gfx::Point earth = OrreryEarthPosition(view.scene.bodies[BodyId::Sun].helioLongitude);
    gfx::BlockCopy(dc, earth.x - kEarthImageSize / 2, earth.y - kEarthImageSize / 2, kEarthImageSize, kEarthImageSize,
                   BitmapDc(view.surfaces, kBitmapOrreryEarth), 0, 0, gfx::SRCCOPY);
    if (labels) {
        DrawLabelsAs(view, dc);
        DrawOrbitName(dc, "Earth", earth.x, earth.y);
    }

    DrawLabelsAs(view, dc);
    gfx::Rect footnote = kFootnoteBox;
    gfx::DrawTextInRect(dc, "(Orbits not drawn to scale)", footnote,
                        gfx::kTextLeft | gfx::kTextExpandTabs | gfx::kTextNoPrefix);
}

void ToggleOrrery(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    uint8_t& mode = settings.displayFlags[DisplayFlag::orreryMode];
    // The flag is flipped between 0 and 1, and the branch below uses the new value.
    mode = mode ? 0 : 1;
    if (mode) {
        // The colours are saved only on entry, so leaving restores the values from the last entry.
        // If the mode was never entered, the defaults of OrrerySavedMode are restored.
        view.orrerySaved = {settings.colourMode, settings.displayFlags[DisplayFlag::invertColours]};
        settings.colourMode = kStandardMode;
        settings.displayFlags[DisplayFlag::invertColours] = 0;
    } else {
        settings.colourMode = view.orrerySaved.colourMode;
        settings.displayFlags[DisplayFlag::invertColours] = view.orrerySaved.invertColours;
    }
    // The palette is rebuilt before Present, and needsRender makes Present redraw the frame in the
    // new colours.
    view.state.needsRender = true;
    BuildPalette(view.palette, settings, view.systemColours);
    Present(view, settings, windowDc);
}
