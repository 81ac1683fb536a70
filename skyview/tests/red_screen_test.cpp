#include <gtest/gtest.h>

#include <cstdlib>

#include "skyview/layer_support.h"
#include "skyview/red_screen.h"
#include "sky_test_support.h"

namespace {

bool IsRedShade(gfx::Colour p) { return gfx::GreenOf(p) == 0 && gfx::BlueOf(p) == 0; }

TEST(RedScreen, ShadesKeepRedAndBrightness) {
    const struct {
        gfx::Colour drawn;
        int red;
    } cases[] = {
        {gfx::kWhite, 255},
        {gfx::Rgb(128, 128, 128), 128},  // Milky Way dots
        {gfx::Rgb(192, 0, 0), 192},      // the red palette passes unchanged
        {gfx::Rgb(255, 0, 0), 255},
        {gfx::Rgb(13, 150, 255), 101},   // a blue star stays visible
        {gfx::kBlack, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RedShadeOf(c.drawn), gfx::Rgb(c.red, 0, 0)) << std::hex << c.drawn;
    // Texts in the complement of the pixel beneath stay readable on both red skies.
    for (const gfx::Colour sky : {gfx::kBlack, gfx::Rgb(255, 0, 0)})
        EXPECT_GE(std::abs(gfx::RedOf(RedShadeOf(Complement(sky))) - gfx::RedOf(RedShadeOf(sky))), 120) << sky;
}

// With every layer that used to leak colour switched on (complemented texts, grey
// Milky Way dots, coloured bitmaps and stars) and the grid, Messier symbols and gauge,
// red mode shows shades of red only, while the off-screen frame the layers sample
// from keeps its own colours.
TEST(RedScreen, RedModePresentsOnlyShadesOfRed) {
    for (const bool inverted : {false, true}) {
        SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [&](Settings& s) {
            s.colourMode = kRedMode;
            s.displayFlags[DisplayFlag::invertColours] = inverted;
            for (DisplayFlag flag : {DisplayFlag::showOutlines, DisplayFlag::showMilkyWay, DisplayFlag::showEcliptic,
                                     DisplayFlag::showTrees, DisplayFlag::colourStars, DisplayFlag::showLabels,
                                     DisplayFlag::showGrid, DisplayFlag::showMessier, DisplayFlag::showGauge})
                s.displayFlags[flag] = 1;
            s.starCountSetting = 6;
        });
        sky.Centre(10, 100);  // Orion, Taurus and the planets near the eastern horizon
        const gfx::Surface& shown = sky.Render();
        EXPECT_EQ(CountPixels(shown, {0, 0, 240, 320}, IsRedShade), 240 * 320) << inverted;
        EXPECT_GT(CountPixels(sky.Offscreen(), {0, 0, 240, 320}, [](gfx::Colour p) { return !IsRedShade(p); }), 100)
            << inverted;
    }
}

}  // namespace
