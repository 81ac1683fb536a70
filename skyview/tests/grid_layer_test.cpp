#include <gtest/gtest.h>

#include <cmath>

#include "engine/coordinates.h"
#include "skyview/grid_layer.h"
#include "skyview/layer_support.h"
#include "sky_test_support.h"

namespace {

SkyFixture GridSky(const ColourModeCase& mode) {
    return SkyFixture(Clock(2026, 1, 15, 21), 51.5, [&](Settings& s) {
        BareSky(s);
        UseColourMode(s, mode);
        s.displayFlags[DisplayFlag::solidHorizon] = 0;
        s.displayFlags[DisplayFlag::showGrid] = 1;
    });
}

// The screen pixel of a direction (degrees) in the frame last rendered.
gfx::Point PixelOf(SkyFixture& sky, double altitude, double azimuth) {
    const ProjectedPoint point =
        Project(sky.view.state, ToRadians(altitude), ToRadians(azimuth), PixelScale(sky.view.state));
    return ScreenPixel(sky.view.state, point);
}

TEST(GridLayer, TenDegreesApartAndDenserWhenZoomedIn) {
    const struct {
        double fieldScale;
        double spacing;
    } cases[] = {{2.0, 10}, {0.397, 10}, {0.2, 5}, {0.1, 2}, {0.05, 1}, {0.02, 0.5}, {0.01, 0.2}};
    for (const auto& c : cases) {
        SkyViewState state = MakeSkyViewState(240, 320);
        state.fieldScale = c.fieldScale;
        EXPECT_EQ(GridSpacingDegrees(state), c.spacing) << c.fieldScale;
    }
}

// The screen pixel of a place of the equatorial sky (hours, degrees) at the scene's time.
gfx::Point PixelOfPlace(SkyFixture& sky, double rightAscensionHours, double declination) {
    const Horizontal place = EquatorialToHorizontal(sky.view.scene.time, rightAscensionHours, declination);
    return ScreenPixel(sky.view.state, Project(sky.view.state, place.altitude, place.azimuth, PixelScale(sky.view.state)));
}

TEST(GridLayer, HourCirclesAnHourApartAtWideFieldsAndCloserZoomedIn) {
    const struct {
        double declinationSpacing;
        double hours;
    } cases[] = {{10, 1}, {5, 0.5}, {2, 1.0 / 6}, {1, 1.0 / 12}, {0.5, 1.0 / 30}, {0.2, 1.0 / 60}, {0.1, 1.0 / 60}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RightAscensionSpacingHours(c.declinationSpacing), c.hours) << c.declinationSpacing;
}

// The grid is the equatorial one: circles of declination and hour circles cross where
// their declination and right ascension meet, nothing is drawn in the middle of a mesh,
// and the altitude-azimuth lines of the same place are not drawn; in every colour mode.
TEST(GridLayer, LinesCrossAtTheirDeclinationAndRightAscension) {
    for (const ColourModeCase& mode : kColourModeCases) {
        SkyFixture sky = GridSky(mode);
        // Looking south at 35 degrees north on the meridian (latitude 51.5).
        sky.Centre(73.5, 180);
        sky.Render();
        const gfx::Surface& frame = sky.Offscreen();
        const gfx::Colour line = sky.view.palette.colours.line;
        const double meridian = std::round(sky.view.scene.time.localSiderealTime);
        for (const double declination : {20.0, 30.0, 40.0, 50.0}) {
            for (const double rightAscension : {meridian - 1, meridian, meridian + 1}) {
                const gfx::Point crossing = PixelOfPlace(sky, rightAscension, declination);
                EXPECT_GE(CountNear(frame, crossing, 1, line), 3)
                    << mode.name << " crossing at " << rightAscension << "h, " << declination;
                const gfx::Point mesh = PixelOfPlace(sky, rightAscension + 0.5, declination + 5.0);
                EXPECT_EQ(CountNear(frame, mesh, 3, line), 0)
                    << mode.name << " mesh at " << rightAscension << "h, " << declination;
            }
        }
        if (mode.colourMode == kRedMode) {
            EXPECT_EQ(gfx::GreenOf(line) + gfx::BlueOf(line), 0);
        }
    }
}

// As the time runs the grid turns with the stars: two hours later the same crossing is
// elsewhere on the screen, and the grid is drawn there.
TEST(GridLayer, FollowsTheSkyAsTimeRuns) {
    SkyFixture early = GridSky(kColourModeCases[1]);
    SkyFixture late(Clock(2026, 1, 15, 23), 51.5, [](Settings& s) {
        BareSky(s);
        UseColourMode(s, kColourModeCases[1]);
        s.displayFlags[DisplayFlag::solidHorizon] = 0;
        s.displayFlags[DisplayFlag::showGrid] = 1;
    });
    const double rightAscension = std::round(early.view.scene.time.localSiderealTime);
    for (SkyFixture* sky : {&early, &late}) {
        sky->Centre(60, 190);
        sky->Render();
    }
    const gfx::Point before = PixelOfPlace(early, rightAscension, 30.0);
    const gfx::Point after = PixelOfPlace(late, rightAscension, 30.0);
    EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 40.0);
    EXPECT_GE(CountNear(early.Offscreen(), before, 1, early.view.palette.colours.line), 3);
    EXPECT_GE(CountNear(late.Offscreen(), after, 1, late.view.palette.colours.line), 3);
}

// Zoomed in, circles of declination a degree apart cross hour circles five minutes apart.
TEST(GridLayer, FinerLinesWhenZoomedIn) {
    SkyFixture sky = GridSky(kColourModeCases[1]);
    sky.Centre(73.5, 180, 0.05);
    sky.Render();
    ASSERT_EQ(GridSpacingDegrees(sky.view.state), 1.0);
    const double meridian = std::round(sky.view.scene.time.localSiderealTime);
    const gfx::Colour line = sky.view.palette.colours.line;
    const Horizontal centre = EquatorialToHorizontal(sky.view.scene.time, meridian, 35.0);
    sky.Centre(ToDegrees(centre.altitude), ToDegrees(centre.azimuth), 0.05);
    sky.Render();
    EXPECT_GE(CountNear(sky.Offscreen(), PixelOfPlace(sky, meridian, 35.0), 1, line), 3);
    EXPECT_GE(CountNear(sky.Offscreen(), PixelOfPlace(sky, meridian + 1.0 / 12, 36.0), 1, line), 3);
    EXPECT_EQ(CountNear(sky.Offscreen(), PixelOfPlace(sky, meridian + 1.0 / 24, 35.5), 3, line), 0);
}

// The horizon is left to its own layer; below it nothing is drawn when it hides the ground.
TEST(GridLayer, NothingBelowAHidingHorizon) {
    SkyFixture sky = GridSky(kColourModeCases[1]);
    sky.settings.displayFlags[DisplayFlag::hideBelowHorizon] = 1;
    sky.Centre(0, 180);
    sky.Render();
    const gfx::Colour line = sky.view.palette.colours.line;
    const gfx::Point below = PixelOf(sky, -20.0, 180.0);
    auto isLine = [&](gfx::Colour p) { return p == line; };
    EXPECT_EQ(CountPixels(sky.Offscreen(), {0, below.y - 20, 240, below.y + 20}, isLine), 0);
    const gfx::Point above = PixelOf(sky, 20.0, 180.0);
    EXPECT_GT(CountPixels(sky.Offscreen(), {0, above.y - 20, 240, above.y + 20}, isLine), 20);
}

// A few declinations are written at the left edge beside their circles, and a few
// right ascensions at the bottom edge, in the label colour.
TEST(GridLayer, DegreeLabelsAtTheScreenEdges) {
    SkyFixture sky = GridSky(kColourModeCases[0]);
    sky.Centre(45, 180);
    sky.Render();
    const gfx::Colour label = sky.view.palette.colours.label;
    auto isLabel = [&](gfx::Colour p) { return p == label; };
    EXPECT_GT(CountPixels(sky.Offscreen(), {0, 56, 24, 320}, isLabel), 30);
    EXPECT_GT(CountPixels(sky.Offscreen(), {0, 300, 240, 320}, isLabel), 30);
    EXPECT_EQ(CountPixels(sky.Offscreen(), {0, 0, 24, 56}, isLabel), 0) << "the text lines keep their corner";
    sky.settings.displayFlags[DisplayFlag::showGrid] = 0;
    sky.Render();
    EXPECT_EQ(CountPixels(sky.Offscreen(), {0, 56, 24, 320}, isLabel), 0);
}

}  // namespace
