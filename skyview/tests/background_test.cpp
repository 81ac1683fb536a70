/*
 * Checks how the sky background is filled. The twilight column is picked from the Sun's altitude,
 * and each band boundary is tested on both sides. A colour-display frame copies the chosen column
 * of the twilight bitmap across every row. Other modes, or inversion, fill the whole frame with
 * one flat colour.
 */
#include <gtest/gtest.h>

#include "resources/handheld/resource_ids.h"
#include "skyview/render_frame.h"
#include "skyview/surfaces.h"
#include "sky_test_support.h"

namespace {

TEST(Twilight, ColumnBySunAltitude) {
    // Each boundary falls in the band farther from the horizon: -8 gives 3, not 4, and 4 gives 1,
    // not 2.
    const struct {
        double sunAltitude;
        int column;
    } cases[] = {{-30, 3}, {-10, 3}, {-8, 3}, {-7.9, 4}, {-6, 4}, {-4, 4}, {-3.9, 2},
                 {0, 2},   {3.9, 2}, {4, 1},  {5, 1},    {7.9, 1}, {8, 0},  {30, 0}};
    for (const auto& c : cases) EXPECT_EQ(TwilightColumn(c.sunAltitude), c.column) << c.sunAltitude;
}

// With every layer off and the horizon below the screen, the frame is all background.
TEST(Background, ColourDisplayStretchesTheTwilightColumnOfTheSun) {
    const struct {
        CivilDateTime clock;
        int column;
    } cases[] = {{Clock(2026, 6, 21, 12), 0}, {Clock(2026, 1, 15, 23), 3}};
    for (const auto& c : cases) {
        SkyFixture sky(c.clock, 51.5, BareSky);
        sky.Centre(70, 180);
        const gfx::Surface& shown = sky.Render();
        const double sunAltitude = ToDegrees(sky.view.scene.bodies[BodyId::Sun].altitude);
        // This guards the clock choice, so the pixel checks below really test the intended column.
        ASSERT_EQ(TwilightColumn(sunAltitude), c.column);
        const gfx::Handle gradient = BitmapDc(sky.view.surfaces, kBitmapTwilight);
        // The first and last columns of the screen at rows from top to bottom: the gradient column
        // is stretched across the width, with each screen row taking the same gradient row.
        for (const int y : {0, 100, 200, 319}) {
            EXPECT_EQ(gfx::SurfacePixel(shown, 0, y), gfx::GetPixel(gradient, c.column, y)) << y;
            EXPECT_EQ(gfx::SurfacePixel(shown, 239, y), gfx::GetPixel(gradient, c.column, y)) << y;
        }
    }
    // Day and night columns differ, or the test above proves nothing.
    SkyFixture sky(Clock(2026, 6, 21, 12));
    const gfx::Handle gradient = BitmapDc(sky.view.surfaces, kBitmapTwilight);
    EXPECT_NE(gfx::GetPixel(gradient, 0, 100), gfx::GetPixel(gradient, 3, 100));
}

TEST(Background, FilledByModeAndInversion) {
    const struct {
        int colourMode;
        bool inverted;
        gfx::Colour shown;
    } cases[] = {
        {kColourDisplayMode, true, gfx::kWhite}, {kStandardMode, false, gfx::kBlack},
        {kStandardMode, true, gfx::kWhite},      {kRedMode, false, gfx::kBlack},
        {kRedMode, true, gfx::Rgb(255, 0, 0)},  // white shown as red in red mode
    };
    for (const auto& c : cases) {
        SkyFixture sky(Clock(2026, 6, 21, 12), 51.5, [&](Settings& s) {
            BareSky(s);
            s.colourMode = static_cast<int16_t>(c.colourMode);
            s.displayFlags[DisplayFlag::invertColours] = c.inverted;
        });
        sky.Centre(70, 180);
        const gfx::Surface& shown = sky.Render();
        const int matching = CountPixels(shown, {0, 0, 240, 320}, [&](gfx::Colour p) { return p == c.shown; });
        // Every pixel of the 240 by 320 frame has to match the expected colour.
        EXPECT_EQ(matching, 240 * 320) << c.colourMode << " " << c.inverted;
    }
}

}  // namespace
