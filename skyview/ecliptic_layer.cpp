/*
 * Traces the ecliptic hour by hour of right ascension: each point's declination comes from the
 * obliquity, is turned into altitude and azimuth for the scene's time and projected, and
 * neighbouring points are joined by clipped chords.
 */
#include "skyview/ecliptic_layer.h"

#include <cmath>

#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "engine/nutation.h"
#include "platform/gfx/gfx.h"
#include "skyview/clip_line.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kEclipticSegments = 24;

bool IsDrawableDepth(double depth) { return depth >= 0.0 && depth <= kLineDepthLimit; }

}  // namespace

void DrawEcliptic(SkyView& view, gfx::Handle dc) {
    SkyViewState& state = view.state;
    TimeBase& time = view.scene.time;
    const double scale = PixelScale(state);
    const double obliquity = Obliquity(time);
    gfx::Select(dc, view.palette.eclipticPen);

    // Whole degrees of declination, as the line has always been drawn.
    auto pointAt = [&](int hour) {
        // With an obliquity near 23.44, hour 6 (a quarter turn) gives trunc 23.44 = 23 and hour 2
        // gives trunc 11.72 = 11.
        const double declination = std::trunc(obliquity * std::sin(ToRadians(kDegreesPerHour * hour)));
        const Horizontal place = EquatorialToHorizontal(time, hour, declination);
        return Project(state, place.altitude, place.azimuth, scale);
    };
    // Hour 24 repeats hour 0, closing the ring.
    ProjectedPoint from = pointAt(0);
    for (int hour = 0; hour < kEclipticSegments; ++hour) {
        const ProjectedPoint to = pointAt(hour + 1);
        if (IsDrawableDepth(from.depth) && IsDrawableDepth(to.depth))
            ClipLine(dc, state, {CentredX(from), CentredY(from), CentredX(to), CentredY(to)});
        from = to;
    }
}
