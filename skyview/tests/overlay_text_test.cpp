#include <gtest/gtest.h>

#include "skyview/layer_support.h"
#include "skyview/overlay_text.h"
#include "sky_test_support.h"

namespace {

SkyViewState StateLooking(double altitude, double azimuth, double rightAscension, double declination) {
    SkyViewState state = MakeSkyViewState(240, 320);
    SetValue(state.centreAltitude, altitude);
    SetValue(state.centreAzimuth, azimuth);
    SetValue(state.centreRightAscension, rightAscension);
    SetValue(state.centreDeclination, declination);
    return state;
}

// Angles between -1 and 0 keep their sign; minutes are rounded, so a value that
// is 30 minutes within floating-point error reads 30, and a value that rounds up
// to a whole degree or hour carries into it (wrapping azimuth and hours).
TEST(OverlayText, PositionLinesKeepTheSignAndRoundTheMinutes) {
    const struct {
        double altitude, azimuth, rightAscension, declination;
        const char* position;
        const char* equator;
    } cases[] = {
        {-0.5, 180.0, 6.5, -0.5, "Az:180:00 Alt:-00:30", "Ra:06:30 Dec: -00:30"},
        {-0.5 + 1e-12, 90.25, 12.0, 0.5 - 1e-12, "Az:090:15 Alt:-00:30", "Ra:12:00 Dec: 00:30"},
        {-10.5, 359.9999, 23.99999, -45.25, "Az:000:00 Alt:-10:30", "Ra:00:00 Dec: -45:15"},
        {45.0, 0.0, 0.0, 89.999, "Az:000:00 Alt:45:00", "Ra:00:00 Dec: 90:00"},
        {-0.001, 10.999, 1.0, -0.001, "Az:011:00 Alt:00:00", "Ra:01:00 Dec: 00:00"},
    };
    for (const auto& c : cases) {
        const SkyViewState state = StateLooking(c.altitude, c.azimuth, c.rightAscension, c.declination);
        EXPECT_EQ(PositionLineText(state), c.position) << c.altitude << " " << c.azimuth;
        EXPECT_EQ(EquatorLineText(state), c.equator) << c.rightAscension << " " << c.declination;
    }
}

// The text lines take the complement of the sky at (4, 4) as it was before any
// layer was drawn: a star there must not turn them dark. (Sydney, 15 April 2026
// at midnight, looking south at 45 degrees: a star covers the corner.)
TEST(OverlayText, TextColourFromTheSkyBeforeTheLayers) {
    SkyFixture sky(Clock(2026, 4, 15, 0), -33.87, [](Settings& s) {
        s.longitude = 151.21;
        s.zoneOffsetMinutes = 600;
    });
    sky.Centre(45, 180);
    sky.settings.displayFlags[DisplayFlag::showTimeAndPosition] = 0;
    sky.Render();
    const gfx::Colour sampled = sky.view.backgrounds.textColour;
    ASSERT_NE(gfx::SurfacePixel(sky.Offscreen(), 4, 4), sampled) << "a star at the corner";
    sky.settings.displayFlags[DisplayFlag::showStars] = 0;
    sky.Render();
    EXPECT_EQ(gfx::SurfacePixel(sky.Offscreen(), 4, 4), sampled) << "the sky's own colour is sampled";

    sky.settings.displayFlags[DisplayFlag::showStars] = 1;
    sky.settings.displayFlags[DisplayFlag::showTimeAndPosition] = 1;
    sky.Render();
    const gfx::Colour text = Complement(sampled);
    EXPECT_GT(CountPixels(sky.Offscreen(), {4, 8, 160, 20}, [&](gfx::Colour p) { return p == text; }), 50)
        << "the time line is written in the complement of the sky";
}

}  // namespace
