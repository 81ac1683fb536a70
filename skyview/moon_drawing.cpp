/*
 * Draws the Moon, or Venus with the same routine, as a disc showing its phase, and the Sun as a
 * plain disc. DrawMoon sizes the disc and masks the stars behind it on colour displays. It then
 * fills the disc or stretches the Moon bitmap onto it, and covers the unlit part with chords
 * turned by the parallactic angle. At the end starPen is selected again, and any pen created for
 * the chords is deleted after that.
 */
#include "skyview/moon_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

constexpr double kFieldToDiscScale = 120.0;
constexpr int kMoonImageSize = 80;
constexpr int kRememberedColourPenWidth = 3;
constexpr int kDegreesOfChords = 180;
constexpr double kHoursToDegrees = 15.0;

struct DiscFrame {
    int x = 0, y = 0;
    double cosAngle = 1.0, sinAngle = 0.0;
    // Rotates (u, v) by the frame's angle about the disc centre (x, y), truncating the result to
    // pixels.
    gfx::Point ToPixel(double u, double v) const {
        return {static_cast<int>(x + u * cosAngle - v * sinAngle), static_cast<int>(y + u * sinAngle + v * cosAngle)};
    }
};

// The right and bottom edges sit at x + radius and y + radius, without the +1 that the Messier
// layer's BoxAbout adds.
gfx::Rect DiscBox(int x, int y, int radius) { return {x - radius, y - radius, x + radius, y + radius}; }

void PaintDisc(gfx::Handle dc, int x, int y, int radius, gfx::Handle pen, gfx::Handle brush) {
    gfx::Select(dc, pen);
    gfx::Select(dc, brush);
    gfx::DrawEllipse(dc, DiscBox(x, y, radius));
}

// Angle between the Moon's north and the zenith, which tilts the terminator.
double ParallacticAngle(const SkyView& view, const Settings& settings) {
    const BodyState& moon = view.scene.bodies[BodyId::Moon];
    // Local sidereal time minus the Moon's right ascension, both in hours, is normalised and
    // multiplied by 15 to give the hour angle in degrees.
    const double hourAngle =
        ToRadians(kHoursToDegrees * NormalizeHours(view.scene.time.localSiderealTime - moon.rightAscension));
    const double declination = ToRadians(moon.declination);
    const double latitude = ToRadians(settings.latitude);
    // atan, unlike atan2, keeps the angle within -90 to 90 degrees.
    const double angle = std::atan(std::sin(hourAngle) / (std::tan(latitude) * std::cos(declination) -
                                                          std::sin(declination) * std::cos(hourAngle)));
    // On the meridian at the zenith the angle is undefined (0 / 0); draw it upright.
    return std::isnan(angle) ? 0.0 : angle;
}

// Covers the unlit part of the disc with chords; k is the signed lit fraction.
void DrawShadow(gfx::Handle dc, const DiscFrame& frame, int radius, double k) {
    int previousRow = -999;
    for (int degree = 0; degree < kDegreesOfChords; ++degree) {
        const double angle = ToRadians(degree);
        // When radius × cos changes by less than a pixel, rows repeat, and each repeated row is
        // skipped. For radius 10: at 0 degrees row is 10 and h is 0, and at 90 degrees row is 0
        // and h is 10.
        const int row = static_cast<int>(radius * std::cos(angle));
        if (row == previousRow) continue;
        previousRow = row;
        double h = radius * std::sin(angle);
        double sign = 1.0;
        if (k < 0.0) {
            h = -h;
            sign = -1.0;
        }
        // The chord runs from 2kh - h to h. With k = 0 it runs from -h to h, the full width; with
        // k = 0.5 from 0 to h, half the width; with k = 1 from h to h, nothing. A negative k flips
        // h and sign, which moves the covered part to the other side.
        const gfx::Point from = frame.ToPixel(2.0 * k * h * sign - h, row);
        const gfx::Point to = frame.ToPixel(h, row);
        gfx::MoveTo(dc, from.x, from.y);
        gfx::LineTo(dc, to.x, to.y);
    }
}

}  // namespace

float ScaledDiscRadius(const SkyView& view) {
    // radius = halfWidth / (120 × fieldScale) × apparent diameter. For example, halfWidth 120,
    // fieldScale 1 and diameter 30 give 30.
    return static_cast<float>(view.state.halfWidth / (kFieldToDiscScale * view.state.fieldScale) *
                              view.scene.bodies[BodyId::Moon].apparentDiameter);
}

void DrawMoon(SkyView& view, const Settings& settings, gfx::Handle dc, int x, int y, MoonDrawingOptions options) {
    const Palette& palette = view.palette;
    // Read before anything is painted. On a colour display this colour becomes the chord pen for a
    // realistic Moon.
    const gfx::Colour remembered = gfx::GetPixel(dc, x, y);
    const double angle = ParallacticAngle(view, settings);
    const DiscFrame frame{x, y, std::cos(angle), std::sin(angle)};

    int radius = kPlainMoonRadius;
    double k = view.scene.bodies[BodyId::Moon].illuminatedFraction;
    if (options.venus) {
        radius = kVenusRadius;
        k = view.scene.bodies[BodyId::Venus].illuminatedFraction;
    } else if (IsOn(settings, DisplayFlag::sunMoonToScale)) {
        radius = static_cast<int>(ScaledDiscRadius(view));
    }
    // The radius is raised to kMinimumDiscRadius when smaller. Above kMaximumDiscRadius it is
    // replaced by kOversizeDiscRadius, not by the maximum.
    if (radius < kMinimumDiscRadius) radius = kMinimumDiscRadius;
    if (radius > kMaximumDiscRadius) radius = kOversizeDiscRadius;
    bool realistic = IsOn(settings, DisplayFlag::realisticMoon);
    // The small form overrides the size settings and the bitmap.
    if (options.small) {
        radius = kSmallMoonRadius;
        realistic = false;
    }

    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    const bool colourDisplay = ColourModeIndex(settings) == kColourDisplayMode;
    // Hides the stars behind the disc.
    if (colourDisplay) PaintDisc(dc, x, y, radius - 1, palette.blackPen, palette.blackBrush);
    if (!realistic || IsOn(settings, DisplayFlag::invertColours) || options.venus)
        PaintDisc(dc, x, y, radius - 1, palette.starPen, palette.starBrush);
    // The 80 by 80 bitmap is stretched into a square of side 2 × radius - 1, starting one pixel
    // inside the disc box. It is OR-ed with what lies beneath (SRCPAINT), which on colour displays
    // is the black mask.
    if (realistic && !options.venus)
        gfx::StretchCopy(dc, x - radius + 1, y - radius + 1, 2 * radius - 1, 2 * radius - 1,
                         BitmapDc(view.surfaces, kBitmapMoon), 0, 0, kMoonImageSize, kMoonImageSize, gfx::SRCPAINT);

    gfx::Handle ownPen = gfx::kNoHandle;
    gfx::Handle terminatorPen = view.surfaces.terminatorGreyPen;
    // The chords use the grey pen unless the Moon is realistic. A realistic Moon uses the black
    // pen without a colour display, and with one a 3-pixel pen in the remembered colour, so the
    // shadow blends with the sky.
    if (realistic && !colourDisplay) {
        terminatorPen = view.surfaces.terminatorBlackPen;
    } else if (realistic) {
        terminatorPen = ownPen = gfx::CreatePen(kRememberedColourPenWidth, remembered);
    }
    gfx::Select(dc, terminatorPen);
    DrawShadow(dc, frame, radius, k);
    gfx::Select(dc, palette.starPen);
    // Deleted only after starPen has replaced it in the device context.
    if (ownPen != gfx::kNoHandle) gfx::DeleteObject(ownPen);
}

void DrawSunDisc(SkyView& view, gfx::Handle dc, int x, int y) {
    // Uses the same scaled radius, which is derived from the Moon's apparent diameter, with a
    // floor at kMinimumDiscRadius but no upper limit.
    const int radius = std::max(kMinimumDiscRadius, static_cast<int>(ScaledDiscRadius(view)));
    PaintDisc(dc, x, y, radius, view.palette.starPen, view.palette.starBrush);
}
