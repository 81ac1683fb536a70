/*
 * Tests the bodies layer by putting each body at a chosen altitude and azimuth and counting the
 * pixels that are not black around its projected spot. PlacedBodies renders once so the view state
 * is normalised before projecting. It then overwrites the scene's positions, and the tests rely on
 * later renders drawing the bodies at those overwritten positions.
 */
#include <gtest/gtest.h>

#include "skyview/bodies_layer.h"
#include "skyview/projection.h"
#include "sky_test_support.h"

namespace {

// Every body placed on its own spot of a bare black sky, seen from the horizon.
struct PlacedBodies {
    SkyFixture sky{Clock(2026, 1, 15, 21), 51.5, [](Settings& s) {
                       BareSky(s);
                       s.colourMode = kStandardMode;
                       s.displayFlags[DisplayFlag::solidHorizon] = 0;
                       s.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
                       s.displayFlags[DisplayFlag::realisticMoon] = 0;
                   }};
    gfx::Point pixels[kBodyCount];

    PlacedBodies() {
        sky.Centre(20, 180, 0.397);
        sky.Render();  // normalises the view
        for (int body = 0; body < kBodyCount; ++body) {
            BodyState& state = sky.view.scene.bodies[body];
            // A grid of five bodies per row, 5 degrees apart in azimuth from 170 to 190, each row
            // 6 degrees lower: body 7 sits at altitude 22 and azimuth 180.
            state.altitude = ToRadians(28.0 - 6.0 * (body / 5));
            state.azimuth = ToRadians(170.0 + 5.0 * (body % 5));
            const ProjectedPoint point = Project(sky.view.state, state.altitude, state.azimuth, PixelScale(sky.view.state));
            const ScreenPoint screen = ToScreen(sky.view.state, point.x, point.y);
            pixels[body] = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
        }
        // Venus and the Moon are made fully lit, so their discs have no dark side.
        sky.view.scene.bodies[BodyId::Venus].illuminatedFraction = 1.0f;
        sky.view.scene.bodies[BodyId::Moon].illuminatedFraction = 1.0f;
    }

    // Lit pixels within 7 pixels of a body.
    int LitAround(int body) {
        const gfx::Surface& shown = sky.Render();
        const gfx::Point p = pixels[body];
        // A 15 by 15 box, from 7 pixels before the spot to 7 after it.
        return CountPixels(shown, {p.x - 7, p.y - 7, p.x + 8, p.y + 8}, [](gfx::Colour c) { return c != gfx::kBlack; });
    }
};

TEST(Bodies, SunAndMoonFollowTheirSwitchAndThePlanetsTheirs) {
    const struct {
        bool sunMoon, planets;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        PlacedBodies placed;
        placed.sky.settings.displayFlags[DisplayFlag::showSunMoon] = c.sunMoon;
        placed.sky.settings.displayFlags[DisplayFlag::showPlanets] = c.planets;
        for (int body = 0; body < kBodyCount; ++body) {
            // Bodies 0 and 9 follow the Sun and Moon switch; all the others follow the planets
            // switch.
            const bool sunOrMoon = body == 0 || body == 9;
            EXPECT_EQ(placed.LitAround(body) > 0, sunOrMoon ? c.sunMoon : c.planets) << body;
        }
    }
}

TEST(Bodies, VenusIsAPhaseDiscWithTheEcliptic) {
    PlacedBodies placed;
    placed.sky.settings.displayFlags[DisplayFlag::showPlanets] = 1;
    const int venus = static_cast<int>(BodyId::Venus);
    const gfx::Point at = placed.pixels[venus];
    const auto rowWidth = [&] {
        // A single row 17 pixels wide through the centre of Venus.
        return CountPixels(placed.sky.Render(), {at.x - 8, at.y, at.x + 9, at.y + 1},
                           [](gfx::Colour c) { return c != gfx::kBlack; });
    };
    // With the ecliptic off, Venus is drawn as its picture.
    const int image = rowWidth();
    placed.sky.settings.displayFlags[DisplayFlag::showEcliptic] = 1;
    const int disc = rowWidth();
    EXPECT_EQ(disc, 10);  // radius 5 raised to 6, painted with radius 5
    EXPECT_LE(image, 9);  // the 9 by 9 picture
    EXPECT_GT(image, 0);
}

}  // namespace
