/*
 * Checks the horizon code in two ways. The first test renders the same stars with and without a
 * solid horizon. It expects the lower half of the screen to be filled entirely with the ground
 * colour, while stars still show above it. The second test calls HorizonPoints directly on a bare
 * view state and checks that the polyline is cut short at the screen edge when the sphere is wider
 * than the screen.
 */
#include <gtest/gtest.h>

#include "skyview/horizon.h"
#include "sky_test_support.h"

namespace {

// Looking at the horizon: the lower half of the screen is below it.
TEST(Horizon, SolidGroundHidesTheStarsBelowIt) {
    // The rows from 150 to 170 are left out of both rectangles, so the horizon band round the
    // middle row of the 320-pixel screen is counted in neither.
    const gfx::Rect belowHorizon{0, 170, 240, 320};
    const gfx::Rect aboveHorizon{0, 0, 240, 150};
    const auto configure = [](bool solid) {
        return [solid](Settings& s) {
            BareSky(s);
            s.displayFlags[DisplayFlag::showStars] = 1;
            s.starCountSetting = 6;
            s.colourMode = kStandardMode;
            s.displayFlags[DisplayFlag::solidHorizon] = solid;
            s.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
        };
    };
    // In standard mode stars are counted as pure white pixels.
    const auto isStar = [](gfx::Colour p) { return p == gfx::kWhite; };

    SkyFixture open(Clock(2026, 1, 15, 21), 51.5, configure(false));
    open.Centre(0, 180);
    const gfx::Surface& openSky = open.Render();
    EXPECT_GT(CountPixels(openSky, belowHorizon, isStar), 50);

    SkyFixture solid(Clock(2026, 1, 15, 21), 51.5, configure(true));
    solid.Centre(0, 180);
    const gfx::Surface& ground = solid.Render();
    const gfx::Colour groundColour = solid.view.palette.colours.ground;
    // Every pixel must be ground: 240 by 150 gives 36000 pixels, with no star showing through.
    EXPECT_EQ(CountPixels(ground, belowHorizon, [&](gfx::Colour p) { return p == groundColour; }),
              RectWidth(belowHorizon) * RectHeight(belowHorizon));
    EXPECT_GT(CountPixels(ground, aboveHorizon, isStar), 50);
}

TEST(Horizon, PointsStopAtTheScreenEdge) {
    SkyViewState state = MakeSkyViewState(240, 320);
    SetValue(state.centreAltitude, 0.0);
    state.fieldScale = 0.397;  // the sphere is wider than the screen
    const std::vector<gfx::Point> points = HorizonPoints(state);
    // The first point is the origin and the last is clamped to the left edge at -halfWidth; fewer
    // than nine points means some were cut off.
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), (gfx::Point{0, 0}));
    EXPECT_EQ(points.back().x, -state.halfWidth);
    EXPECT_LT(points.size(), 9u);

    state.fieldScale = 2.0;  // the whole sphere fits: all nine points, none clamped
    EXPECT_EQ(HorizonPoints(state).size(), 9u);
}

}  // namespace
