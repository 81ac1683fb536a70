#include <gtest/gtest.h>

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

// Lines of the grid cross where their altitude and azimuth meet, and nothing is
// drawn in the middle of a mesh; in every colour mode, with the line colour.
TEST(GridLayer, LinesCrossAtTheirAltitudeAndAzimuth) {
    for (const ColourModeCase& mode : kColourModeCases) {
        SkyFixture sky = GridSky(mode);
        sky.Centre(35, 175);
        sky.Render();
        const gfx::Surface& frame = sky.Offscreen();
        const gfx::Colour line = sky.view.palette.colours.line;
        for (const double altitude : {20.0, 30.0, 40.0, 50.0}) {
            for (const double azimuth : {170.0, 180.0, 190.0}) {
                const gfx::Point crossing = PixelOf(sky, altitude, azimuth);
                EXPECT_GE(CountNear(frame, crossing, 1, line), 3)
                    << mode.name << " crossing at " << altitude << ", " << azimuth;
                const gfx::Point mesh = PixelOf(sky, altitude + 5.0, azimuth + 5.0);
                EXPECT_EQ(CountNear(frame, mesh, 3, line), 0) << mode.name << " mesh at " << altitude << ", " << azimuth;
            }
        }
        if (mode.colourMode == kRedMode) {
            EXPECT_EQ(gfx::GreenOf(line) + gfx::BlueOf(line), 0);
        }
    }
}

// Zoomed in, lines of a degree cross at whole degrees.
TEST(GridLayer, FinerLinesWhenZoomedIn) {
    SkyFixture sky = GridSky(kColourModeCases[1]);
    sky.Centre(42.5, 200.5, 0.05);
    sky.Render();
    ASSERT_EQ(GridSpacingDegrees(sky.view.state), 1.0);
    const gfx::Colour line = sky.view.palette.colours.line;
    EXPECT_GE(CountNear(sky.Offscreen(), PixelOf(sky, 42.0, 200.0), 1, line), 3);
    EXPECT_GE(CountNear(sky.Offscreen(), PixelOf(sky, 43.0, 201.0), 1, line), 3);
    EXPECT_EQ(CountNear(sky.Offscreen(), PixelOf(sky, 42.5, 200.5), 3, line), 0);
}

// The horizon is left to its own layer; below it nothing is drawn when it hides the ground.
TEST(GridLayer, NothingBelowAHidingHorizon) {
    SkyFixture sky = GridSky(kColourModeCases[1]);
    sky.settings.displayFlags[DisplayFlag::hideBelowHorizon] = 1;
    sky.Centre(0, 180);
    sky.Render();
    const gfx::Colour line = sky.view.palette.colours.line;
    const gfx::Point below = PixelOf(sky, -20.0, 180.0);
    EXPECT_EQ(CountPixels(sky.Offscreen(), {0, below.y - 20, 240, below.y + 20}, [&](gfx::Colour p) { return p == line; }),
              0);
    EXPECT_GE(CountNear(sky.Offscreen(), PixelOf(sky, 20.0, 180.0), 1, line), 3);
}

// A few altitudes are written at the left edge beside their circles, and a few
// azimuths at the bottom edge, in the label colour.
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
