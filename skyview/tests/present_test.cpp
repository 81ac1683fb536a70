#include <gtest/gtest.h>

#include "skyview/tests/sky_test_support.h"

namespace {

// A render to a file draws straight onto the screen; what it shows is what a view drawing
// into a surface of its own and copying it there shows, in every colour mode (red mode maps
// the screen, the copy or the frame itself, to shades of red), with the layers that sample
// the frame they draw on switched on.
TEST(Present, DrawingOnTheWindowsSurfaceShowsWhatACopiedFrameShows) {
    for (const int colourMode : {kColourDisplayMode, kStandardMode, kRedMode}) {
        SCOPED_TRACE(colourMode);
        const auto configure = [&](Settings& s) {
            s.colourMode = static_cast<int16_t>(colourMode);
            for (DisplayFlag flag : {DisplayFlag::showOutlines, DisplayFlag::showMilkyWay, DisplayFlag::showTrees,
                                     DisplayFlag::colourStars, DisplayFlag::showLabels, DisplayFlag::showGrid,
                                     DisplayFlag::showMessier, DisplayFlag::showGauge,
                                     DisplayFlag::showTimeAndPosition})
                s.displayFlags[flag] = 1;
        };
        SkyFixture copied(Clock(2026, 1, 15, 21), 51.5, configure);
        SkyFixture direct(Clock(2026, 1, 15, 21), 51.5, configure, true);
        for (SkyFixture* sky : {&copied, &direct}) sky->Centre(10, 100);
        EXPECT_EQ(direct.Render().pixels, copied.Render().pixels);
        EXPECT_EQ(&direct.Offscreen(), gfx::DcSurface(direct.windowDc)) << "the frame is the window's surface";
        EXPECT_NE(&copied.Offscreen(), gfx::DcSurface(copied.windowDc));
    }
}

}  // namespace
