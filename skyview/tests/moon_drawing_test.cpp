/*
 * Checks the plain, non-realistic Moon drawn by DrawMoon onto the offscreen surface. DrawPlainMoon
 * clears the surface to black and draws at its centre. It then counts white lit pixels, grey
 * shadow pixels, and lit pixels in the left half. The tests compare those counts with the scene's
 * signed illuminated fraction, flip its sign to see which limb lights, and read the disc width
 * across the centre row to check the radius limits for different field scales.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skyview/moon_drawing.h"
#include "sky_test_support.h"

namespace {

constexpr gfx::Colour kLit = gfx::kWhite;
// The grey shown on the unlit part of the plain disc; every pixel that is neither this nor white
// is left out of the fraction.
constexpr gfx::Colour kShadow = gfx::Rgb(80, 80, 80);

struct Disc {
    int lit = 0;
    int shadow = 0;
    int litLeftHalf = 0;
    // The fraction divides by every disc pixel, so callers first assert that the disc is large.
    double LitFraction() const { return double(lit) / (lit + shadow); }
};

// The plain Moon on a black sky, large enough to count.
Disc DrawPlainMoon(SkyFixture& sky) {
    sky.view.state.fieldScale = 0.01;  // about 50 pixels of radius for a half-degree Moon
    const gfx::Handle dc = sky.view.surfaces.offscreenDc;
    // Clearing to black first keeps earlier frames out of the counts; 241 is the surface width.
    gfx::FillRect(dc, {0, 0, 241, 320}, gfx::StockObject(gfx::Stock::BlackBrush));
    DrawMoon(sky.view, sky.settings, dc, 120, 160, {});
    Disc disc;
    const gfx::Surface& surface = sky.Offscreen();
    disc.lit = CountPixels(surface, {0, 0, 241, 320}, [](gfx::Colour p) { return p == kLit; });
    disc.shadow = CountPixels(surface, {0, 0, 241, 320}, [](gfx::Colour p) { return p == kShadow; });
    // Columns 0 to 119 lie left of the drawing centre at x = 120.
    disc.litLeftHalf = CountPixels(surface, {0, 0, 120, 320}, [](gfx::Colour p) { return p == kLit; });
    return disc;
}

TEST(MoonDrawing, LitPixelsFollowThePhase) {
    const struct {
        const char* phase;
        CivilDateTime clock;
        double nominal;
    } cases[] = {
        {"new", Clock(2026, 1, 18, 20), 0.0},
        {"first quarter", Clock(2026, 1, 26, 5), 0.5},
        {"full", Clock(2026, 2, 1, 22), 1.0},
        {"last quarter", Clock(2026, 2, 9, 12), 0.5},
    };
    for (const auto& c : cases) {
        SkyFixture sky(c.clock, 51.5, [](Settings& s) {
            s.colourMode = kStandardMode;
            s.displayFlags[DisplayFlag::realisticMoon] = 0;
            s.displayFlags[DisplayFlag::sunMoonToScale] = 1;
        });
        // The fraction carries a sign; its absolute value is the lit share of the disc and the
        // sign picks the limb.
        const double k = sky.view.scene.bodies[BodyId::Moon].illuminatedFraction;
        ASSERT_NEAR(std::abs(k), c.nominal, 0.05) << c.phase;
        const Disc disc = DrawPlainMoon(sky);
        // A radius of 50 gives about pi times 2500, or 7850 pixels, so 6000 leaves room for a
        // slightly smaller disc.
        ASSERT_GT(disc.lit + disc.shadow, 6000) << c.phase;  // a disc of radius about 50
        EXPECT_NEAR(disc.LitFraction(), std::abs(k), 0.05) << c.phase;
    }
}

TEST(MoonDrawing, SignTellsWhichLimbIsLit) {
    SkyFixture sky(Clock(2026, 1, 26, 5), 51.5, [](Settings& s) {
        s.colourMode = kStandardMode;
        s.displayFlags[DisplayFlag::realisticMoon] = 0;
        s.displayFlags[DisplayFlag::sunMoonToScale] = 1;
    });
    BodyState& moon = sky.view.scene.bodies[BodyId::Moon];
    // On the meridian, on the celestial equator, the terminator stands upright.
    moon.rightAscension = sky.view.scene.time.localSiderealTime;
    moon.declination = 0.0;
    moon.illuminatedFraction = 0.5f;
    const Disc plus = DrawPlainMoon(sky);
    moon.illuminatedFraction = -0.5f;
    const Disc minus = DrawPlainMoon(sky);
    EXPECT_NEAR(plus.LitFraction(), 0.5, 0.05);
    EXPECT_NEAR(minus.LitFraction(), 0.5, 0.05);
    // Waxing (negative) lights the western limb, on the right when facing south; waning the left.
    EXPECT_GT(plus.litLeftHalf, plus.lit * 9 / 10);
    EXPECT_LT(minus.litLeftHalf, minus.lit / 10);
}

TEST(MoonDrawing, RadiusLimits) {
    SkyFixture sky(Clock(2026, 2, 1, 22), 51.5, [](Settings& s) {
        s.colourMode = kStandardMode;
        s.displayFlags[DisplayFlag::realisticMoon] = 0;
        s.displayFlags[DisplayFlag::sunMoonToScale] = 1;
    });
    const struct {
        double fieldScale;
        bool small;
        int radius;
    } cases[] = {{2.0, false, kMinimumDiscRadius},
                 {0.001, false, kOversizeDiscRadius},
                 {0.001, true, kSmallMoonRadius}};  // the lunar phases window's Moon keeps its size
    for (const auto& c : cases) {
        sky.view.state.fieldScale = c.fieldScale;
        const gfx::Handle dc = sky.view.surfaces.offscreenDc;
        gfx::FillRect(dc, {0, 0, 241, 320}, gfx::StockObject(gfx::Stock::BlackBrush));
        DrawMoon(sky.view, sky.settings, dc, 120, 160, {.small = c.small});
        // The painted disc has radius r - 1: the row through the centre is 2r - 2 wide.
        const int row = CountPixels(sky.Offscreen(), {0, 160, 241, 161}, [](gfx::Colour p) { return p != gfx::kBlack; });
        // The row cannot be wider than the 241-pixel surface, so an oversize disc is compared with
        // the full width; the tolerance is two pixels.
        EXPECT_NEAR(row, std::min(2 * c.radius - 2, 241), 2) << c.fieldScale;
    }
}

}  // namespace
