#include <gtest/gtest.h>

#include <cmath>

#include "skyview/gauge.h"
#include "sky_test_support.h"

namespace {

SkyFixture GaugeSky(const ColourModeCase& mode) {
    return SkyFixture(Clock(2026, 1, 15, 21), 51.5, [&](Settings& s) {
        BareSky(s);
        UseColourMode(s, mode);
        s.displayFlags[DisplayFlag::showGauge] = 1;
    });
}

// The strip's ticks every 30 degrees give their own altitude back when tapped.
TEST(Gauge, TapOnAnAltitudeTickSetsThatAltitude) {
    const SkyViewState state = MakeSkyViewState(240, 320);
    for (const int degrees : {-90, -30, 0, 30, 90}) {
        const gfx::Point mark = AltitudeMarkPixel(state, degrees);
        EXPECT_TRUE(IsInGaugeArea(state, mark.x, mark.y));
        const GaugeTapTarget target = GaugeTapCentre(state, mark.x, mark.y);
        EXPECT_TRUE(target.altitude) << degrees;
        EXPECT_EQ(target.wholeDegrees, degrees);
    }
    // Above and below the strip the altitude stops at the zenith and the nadir.
    EXPECT_EQ(GaugeTapCentre(state, 235, 2).wholeDegrees, 90);
    EXPECT_EQ(GaugeTapCentre(state, 235, 55).wholeDegrees, -90);
}

// Where the compass shows an azimuth, a tap gives it back (within the few
// degrees a pixel at its rim spans); west comes back as -90, wrapped later.
TEST(Gauge, TapOnTheCompassRimSetsThatAzimuth) {
    const SkyViewState state = MakeSkyViewState(240, 320);
    for (const int degrees : {0, 45, 90, 135, 180, 225, 270, 315}) {
        const gfx::Point mark = AzimuthMarkPixel(state, degrees);
        EXPECT_TRUE(IsInGaugeArea(state, mark.x, mark.y));
        const GaugeTapTarget target = GaugeTapCentre(state, mark.x, mark.y);
        EXPECT_FALSE(target.altitude) << degrees;
        const int back = (target.wholeDegrees + 360) % 360;
        EXPECT_LE(std::abs(std::remainder(back - degrees, 360.0)), 4.0) << degrees << " came back as " << back;
    }
    EXPECT_FALSE(IsInGaugeArea(state, 180, 30));
    EXPECT_FALSE(IsInGaugeArea(state, 200, 56));
}

// The drawn gauge reads the centre: the altitude marker and the compass needle's
// tip stand at the pixels for the centre's altitude and azimuth, in the star
// colour, over the strip's ticks in the label colour; a tap on the tick for 30
// degrees, applied as the view applies it, moves the marker there.
TEST(Gauge, DrawnGaugeReadsTheCentreInEveryColourMode) {
    for (const ColourModeCase& mode : kColourModeCases) {
        SkyFixture sky = GaugeSky(mode);
        sky.Centre(0, 120);
        sky.Render();
        const gfx::Surface& frame = sky.Offscreen();
        const PaletteColours& colours = sky.view.palette.colours;
        const SkyViewState& state = sky.view.state;
        EXPECT_EQ(gfx::SurfacePixel(frame, AltitudeMarkPixel(state, 0).x + 3, AltitudeMarkPixel(state, 0).y),
                  colours.star)
            << mode.name;
        EXPECT_GE(CountNear(frame, AzimuthMarkPixel(state, 120), 1, colours.star), 5) << mode.name;
        EXPECT_EQ(CountNear(frame, AzimuthMarkPixel(state, 300), 1, colours.star), 0) << mode.name;

        const gfx::Point tick = AltitudeMarkPixel(state, 30);
        EXPECT_EQ(gfx::SurfacePixel(frame, tick.x + 2, tick.y), colours.label) << mode.name;
        const GaugeTapTarget target = GaugeTapCentre(state, tick.x + 2, tick.y);
        ASSERT_TRUE(target.altitude);
        ASSERT_EQ(target.wholeDegrees, 30);
        SetWhole(sky.view.state.centreAltitude, target.wholeDegrees);
        sky.Render();
        EXPECT_EQ(Whole(sky.view.state.centreAltitude), 30);
        EXPECT_EQ(gfx::SurfacePixel(sky.Offscreen(), tick.x + 3, tick.y), colours.star) << mode.name;
        if (mode.colourMode == kRedMode) {
            for (const gfx::Colour c : {colours.star, colours.label, colours.line})
                EXPECT_EQ(gfx::GreenOf(c) + gfx::BlueOf(c), 0);
        }
    }
}

// Off, the corner stays empty.
TEST(Gauge, OnlyWhenSwitchedOn) {
    SkyFixture sky = GaugeSky(kColourModeCases[1]);
    sky.Render();
    const gfx::Rect area{240 - kGaugeAreaWidth, 0, 240, kGaugeAreaHeight};
    const gfx::Colour sky0 = sky.view.palette.colours.sky;
    EXPECT_GT(CountPixels(sky.Offscreen(), area, [&](gfx::Colour p) { return p != sky0; }), 100);
    sky.settings.displayFlags[DisplayFlag::showGauge] = 0;
    sky.Render();
    EXPECT_EQ(CountPixels(sky.Offscreen(), area, [&](gfx::Colour p) { return p != sky0; }), 0);
}

}  // namespace
