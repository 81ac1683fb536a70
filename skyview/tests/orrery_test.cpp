/*
 * Checks the orrery, the top-down plan of the planets' orbits. OrreryPlanetPosition turns a stored
 * heliocentric angle and orbit radius into a screen point about the centre (120, 130).
 * OrreryEarthPosition uses the same mapping at radius 40. OrreryOrbitRadius gives each body its
 * ring. The drawing tests switch into orrery mode with ToggleOrrery, render, and look for picture
 * pixels at the computed points. The last test checks that entering the orrery sets a plain
 * standard palette and leaving it brings the earlier red inverted settings back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "skyview/orrery.h"
#include "sky_test_support.h"

namespace {

TEST(Orrery, PositionsFromTheStoredAngles) {
    // Angle 0: 45 degrees clockwise from the top; a quarter turn more moves it counter-clockwise.
    const int r = 50;
    // For r = 50, d is about 35.36, so angle 0 lands at (155, 94) after truncation of 155.36 and
    // 94.64.
    const double d = r * std::sin(kPi / 4);
    EXPECT_EQ(OrreryPlanetPosition(0.0, r), (gfx::Point{static_cast<int>(120 + d), static_cast<int>(130 - d)}));
    EXPECT_EQ(OrreryPlanetPosition(kPi / 2, r), (gfx::Point{static_cast<int>(120 - d), static_cast<int>(130 - d)}));
    // The Earth turns in the planets' frame.
    for (const double angle : {0.0, kPi / 2, 2.0, 5.5})
        EXPECT_EQ(OrreryEarthPosition(angle), OrreryPlanetPosition(angle, 40)) << angle;
    // Bodies 0 and 9 get no orbit; bodies 1 to 8 run from 20 to 100, skipping the Earth's 40.
    const int radii[] = {0, 20, 30, 50, 60, 70, 80, 90, 100, 0};
    for (int body = 0; body < 10; ++body) EXPECT_EQ(OrreryOrbitRadius(body), radii[body]) << body;
}

// Every planet's picture appears where its stored angle puts it, and not at
// the opposite end of its orbit.
TEST(Orrery, PlanetsDrawnAtTheirStoredAngles) {
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) {
        s.displayFlags[DisplayFlag::showLabels] = 0;
        s.displayFlags[DisplayFlag::showTimeAndPosition] = 0;
    });
    // Entering orrery mode must set the orreryMode flag before the angles are planted and the
    // frame rendered.
    ToggleOrrery(sky.view, sky.settings, sky.windowDc);
    ASSERT_TRUE(sky.settings.displayFlags[DisplayFlag::orreryMode]);
    const double angles[] = {0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.5, 2.5};
    // Index 0 of the angle table is never read; bodies 1 to 8 each get a distinct angle.
    for (int body = 1; body <= 8; ++body) sky.view.scene.bodies[body].helioLongitude = angles[body];
    const gfx::Surface& shown = sky.Render();
    const gfx::Colour ring = sky.view.palette.colours.line;
    // A picture pixel is anything other than the black background or the ring line colour, so
    // orbit rings do not count.
    const auto isPicture = [&](gfx::Colour p) { return p != gfx::kBlack && p != ring; };
    for (int body = 1; body <= 8; ++body) {
        const gfx::Point at = OrreryPlanetPosition(angles[body], OrreryOrbitRadius(body));
        // Adding pi to the angle gives the point at the other end of the same orbit, where nothing
        // of the planet may appear.
        const gfx::Point opposite = OrreryPlanetPosition(angles[body] + kPi, OrreryOrbitRadius(body));
        EXPECT_GE(CountPixels(shown, {at.x - 1, at.y - 1, at.x + 2, at.y + 2}, isPicture), 5) << body;
        EXPECT_EQ(CountPixels(shown, {opposite.x - 1, opposite.y - 1, opposite.x + 2, opposite.y + 2}, isPicture), 0)
            << body;
    }
}

// At Mars' opposition the Sun, the Earth and Mars stand in a line, and the picture shows it.
TEST(Orrery, MarsAtOppositionOnTheSunEarthLine) {
    SkyFixture sky(Clock(2025, 1, 16, 3), 51.5, [](Settings& s) { s.displayFlags[DisplayFlag::showLabels] = 0; });
    ToggleOrrery(sky.view, sky.settings, sky.windowDc);
    const gfx::Point earth = OrreryEarthPosition(sky.view.scene.bodies[BodyId::Sun].helioLongitude);
    const gfx::Point mars = OrreryPlanetPosition(sky.view.scene.bodies[BodyId::Mars].helioLongitude, 50);
    // The bearing is measured clockwise from straight up about the orrery centre, in degrees.
    const auto bearing = [](gfx::Point p) { return std::atan2(p.x - 120.0, 130.0 - p.y) * 180.0 / kPi; };
    EXPECT_NEAR(bearing(earth), bearing(mars), 3.0) << "Earth " << earth.x << "," << earth.y << " Mars " << mars.x
                                                    << "," << mars.y;
    const gfx::Surface& shown = sky.Render();
    const gfx::Colour ring = sky.view.palette.colours.line;
    const auto isPicture = [&](gfx::Colour p) { return p != gfx::kBlack && p != ring; };
    EXPECT_GE(CountPixels(shown, {earth.x - 2, earth.y - 2, earth.x + 3, earth.y + 3}, isPicture), 9);
    EXPECT_GE(CountPixels(shown, {mars.x - 2, mars.y - 2, mars.x + 3, mars.y + 3}, isPicture), 9);
}

TEST(Orrery, LeavingRestoresTheRedInvertedPalette) {
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) {
        s.colourMode = kRedMode;
        s.displayFlags[DisplayFlag::invertColours] = 1;
    });
    ToggleOrrery(sky.view, sky.settings, sky.windowDc);
    // Entering the orrery forces the standard mode, turns inversion off and gives a black sky.
    EXPECT_EQ(sky.settings.colourMode, kStandardMode);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::invertColours], 0);
    EXPECT_EQ(sky.view.palette.colours.sky, gfx::kBlack);
    // Leaving again restores red mode and inversion, whose palette has a red sky and black stars.
    ToggleOrrery(sky.view, sky.settings, sky.windowDc);
    EXPECT_EQ(sky.settings.colourMode, kRedMode);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::invertColours], 1);
    EXPECT_EQ(sky.view.palette.colours.sky, gfx::Rgb(255, 0, 0));
    EXPECT_EQ(sky.view.palette.colours.star, gfx::kBlack);
}

}  // namespace
