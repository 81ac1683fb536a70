/*
 * Draws the compass and altitude strip in the top-right corner and turns taps there back into
 * whole degrees of the centre's altitude or azimuth. Drawing and tap mapping share StripX,
 * CompassX and the Bearing offsets, so a mark and the tap landing on it agree.
 */
#include "skyview/gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "skyview/sky_view.h"

namespace {

// Ticks of the altitude strip every 30 degrees, the horizon's longer.
constexpr int kAltitudeTickStep = 30;
constexpr int kStripTickHalfLength = 2;
constexpr int kHorizonTickHalfLength = 4;
constexpr int kAltitudeMarkerHalfLength = 4;
constexpr int kCompassTickLength = 3;
constexpr int kNeedleTipRadius = 2;
constexpr int kStripBackingHalfWidth = 6;
constexpr int kStripBackingOverhang = 2;

// Angles are cut to whole degrees towards zero, forgiving the conversion's rounding:
// the tick for 30 degrees (asin 0.5) comes out 29.9999999984 through ToDegrees.
constexpr double kConversionSlackDegrees = 1e-6;

// For example ToDegrees(asin 0.5) = 29.9999999984 plus the slack gives 30.0000009984, cut to 30;
// the slack takes the sign of the angle, so -29.9999999984 becomes -30, not -29.
int32_t WholeDegrees(double radians) {
    const double degrees = ToDegrees(radians);
    return static_cast<int32_t>(std::trunc(degrees + std::copysign(kConversionSlackDegrees, degrees)));
}

// The strip runs down the middle of its 18-pixel column: on a 240-pixel screen at x = 231, with
// the compass middle at 204.
int StripX(const SkyViewState& state) { return state.screenWidth - kAltitudeStripWidth / 2; }
int CompassX(const SkyViewState& state) { return state.screenWidth - kCompassMiddleFromRight; }

// Pixel offsets of a direction from the compass middle, y down.
double BearingX(double radius, double azimuthDegrees) { return radius * std::sin(ToRadians(azimuthDegrees)); }
// Negated because screen y grows downwards, so bearing 0 points up and 90 to the right.
double BearingY(double radius, double azimuthDegrees) { return -radius * std::cos(ToRadians(azimuthDegrees)); }

void Line(gfx::Handle dc, int x1, int y1, int x2, int y2) {
    gfx::MoveTo(dc, x1, y1);
    gfx::LineTo(dc, x2, y2);
}

void DrawAltitudeStrip(SkyView& view, gfx::Handle dc, double altitudeDegrees) {
    const SkyViewState& state = view.state;
    const int x = StripX(state);
    // A patch of sky behind the strip keeps it readable over stars and lines.
    gfx::FillRect(dc,
                  {x - kStripBackingHalfWidth, kGaugeMiddleY - kAltitudeStripHalfHeight - kStripBackingOverhang,
                   x + kStripBackingHalfWidth + 1, kGaugeMiddleY + kAltitudeStripHalfHeight + kStripBackingOverhang + 1},
                  view.palette.skyBrush);
    gfx::Select(dc, view.palette.labelPen);
    Line(dc, x, kGaugeMiddleY - kAltitudeStripHalfHeight, x, kGaugeMiddleY + kAltitudeStripHalfHeight + 1);
    for (int degrees = -90; degrees <= 90; degrees += kAltitudeTickStep) {
        // Seven ticks from -90 to 90; placed by sine, they crowd together at the ends: y = 44, 42,
        // 38, 32, 26, 22, 20.
        const int half = degrees == 0 ? kHorizonTickHalfLength : kStripTickHalfLength;
        const int y = AltitudeMarkPixel(state, degrees).y;
        Line(dc, x - half, y, x + half + 1, y);
    }
    gfx::Select(dc, view.palette.starPen);
    const int y = AltitudeMarkPixel(state, altitudeDegrees).y;
    Line(dc, x - kAltitudeMarkerHalfLength, y, x + kAltitudeMarkerHalfLength + 1, y);
    // A short upright stroke at the marker's left end, starting one pixel above it.
    Line(dc, x - kAltitudeMarkerHalfLength, y - 1, x - kAltitudeMarkerHalfLength, y + 2);
}

void DrawCompass(SkyView& view, gfx::Handle dc, double azimuthDegrees) {
    const SkyViewState& state = view.state;
    const int cx = CompassX(state), cy = kGaugeMiddleY;
    // The dial is filled with the sky colour, so that it reads over stars and lines.
    gfx::Select(dc, view.palette.labelPen);
    gfx::Select(dc, view.palette.skyBrush);
    gfx::DrawEllipse(dc, {cx - kCompassRadius, cy - kCompassRadius, cx + kCompassRadius + 1, cy + kCompassRadius + 1});
    // The four quarters, north marked twice as long.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double bearing = 90.0 * quarter;
        // North's tick starts 6 pixels in, at radius 9; the others 3 in, at radius 12.
        const double inner = kCompassRadius - kCompassTickLength * (quarter == 0 ? 2 : 1);
        Line(dc, cx + std::lround(BearingX(inner, bearing)), cy + std::lround(BearingY(inner, bearing)),
             cx + std::lround(BearingX(kCompassRadius, bearing)), cy + std::lround(BearingY(kCompassRadius, bearing)));
    }
    // The needle from the middle to the rim where the view looks.
    gfx::Select(dc, view.palette.starPen);
    const gfx::Point tip = AzimuthMarkPixel(state, azimuthDegrees);
    Line(dc, cx, cy, tip.x, tip.y);
    gfx::Select(dc, view.palette.starBrush);
    gfx::DrawEllipse(dc, {tip.x - kNeedleTipRadius, tip.y - kNeedleTipRadius, tip.x + kNeedleTipRadius + 1,
                          tip.y + kNeedleTipRadius + 1});
}

}  // namespace

bool IsInGaugeArea(const SkyViewState& state, int x, int y) {
    return x > state.screenWidth - kGaugeAreaWidth && y < kGaugeAreaHeight;
}

GaugeTapTarget GaugeTapCentre(const SkyViewState& state, int tapX, int tapY) {
    const int v = tapY - kGaugeMiddleY;
    GaugeTapTarget target;
    // The rightmost 18 pixels are the strip; any other tap goes to the compass, with no test that
    // it lies on the dial.
    if (tapX > state.screenWidth - kAltitudeStripWidth) {
        // Taps above or below the strip clamp to its ends: y = 10 gives v = -22, clamped to -12,
        // asin 1, 90 degrees.
        const int clamped = std::clamp(v, -kAltitudeStripHalfHeight, kAltitudeStripHalfHeight);
        target.altitude = true;
        // Negated as in AltitudeMarkPixel: y = 26 gives v = -6, asin 0.5, 30 degrees.
        target.wholeDegrees = WholeDegrees(std::asin(-static_cast<double>(clamped) / kAltitudeStripHalfHeight));
    } else {
        // atan2(dx, -v) inverts the Bearing offsets: a tap straight above the middle gives 0
        // (north), one to its right at the same height 90, one to its left -90.
        target.wholeDegrees = WholeDegrees(std::atan2(tapX - state.screenWidth + kCompassMiddleFromRight, -v));
    }
    return target;
}

gfx::Point AltitudeMarkPixel(const SkyViewState& state, double altitudeDegrees) {
    const double clamped = std::clamp(altitudeDegrees, -90.0, 90.0);
    // Altitude 30 gives -12 * 0.5 = -6, so y = 26; 90 gives y = 20.
    const double offset = -kAltitudeStripHalfHeight * std::sin(ToRadians(clamped));
    return {StripX(state), kGaugeMiddleY + static_cast<int>(std::lround(offset))};
}

gfx::Point AzimuthMarkPixel(const SkyViewState& state, double azimuthDegrees) {
    return {CompassX(state) + static_cast<int>(std::lround(BearingX(kCompassRadius, azimuthDegrees))),
            kGaugeMiddleY + static_cast<int>(std::lround(BearingY(kCompassRadius, azimuthDegrees)))};
}

void DrawGauge(SkyView& view, gfx::Handle dc) {
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    DrawCompass(view, dc, Value(view.state.centreAzimuth));
    DrawAltitudeStrip(view, dc, Value(view.state.centreAltitude));
}
