/*
 * Tests how the outline and star switches pick labels. The first test checks the first and last
 * bounds that LabelRangeFor returns for each combination of the two flags. The second test renders
 * the same sky twice, once with the label switch on, and judges by the count of changed pixels
 * whether names were drawn.
 */
#include <gtest/gtest.h>

#include "skyview/label_layer.h"
#include "sky_test_support.h"

namespace {

TEST(Labels, RangeByOutlinesAndStars) {
    const struct {
        bool outlines, stars;
        int first, last;
    } cases[] = {{true, true, 0, 63}, {false, true, 32, 63}, {true, false, 0, 32}, {false, false, 32, 32}};
    for (const auto& c : cases) {
        Settings settings;
        settings.displayFlags[DisplayFlag::showOutlines] = c.outlines;
        settings.displayFlags[DisplayFlag::showStars] = c.stars;
        const LabelRange range = LabelRangeFor(settings);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
}

// Renders Orion and Taurus with and without labels; the names show up only
// where the switch rules allow them.
TEST(Labels, NamesAppearOnlyUnderTheSwitchRules) {
    const struct {
        bool outlines, stars;
        bool namesDrawn;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const auto& c : cases) {
        SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [&](Settings& s) {
            BareSky(s);
            s.displayFlags[DisplayFlag::showOutlines] = c.outlines;
            s.displayFlags[DisplayFlag::showStars] = c.stars;
        });
        sky.Centre(35, 180);
        const gfx::Surface without = sky.Render();
        sky.settings.displayFlags[DisplayFlag::showLabels] = 1;
        const gfx::Surface with = sky.Render();
        // More than 100 differing pixels counts as names drawn; with both switches off, turning
        // labels on must change no more than that.
        EXPECT_EQ(CountDifferences(without, with) > 100, c.namesDrawn) << c.outlines << c.stars;
    }
}

}  // namespace
