#include <gtest/gtest.h>

#include "engine/messier_catalogue.h"
#include "skyview/layer_support.h"
#include "skyview/messier_layer.h"
#include "sky_test_support.h"

namespace {

constexpr int kOrionNebula = 41;  // M42
constexpr int kPleiades = 44;     // M45
constexpr int kVirgoGalaxy = 86;  // M87, amid the Virgo cluster
constexpr int kVirgoPair = 85;    // M86, beside M84

// A January evening in London: Orion due south.
SkyFixture MessierSky(const ColourModeCase& mode, bool labels) {
    return SkyFixture(Clock(2026, 1, 15, 21), 51.5, [&](Settings& s) {
        BareSky(s);
        UseColourMode(s, mode);
        s.displayFlags[DisplayFlag::showMessier] = 1;
        s.displayFlags[DisplayFlag::showLabels] = labels;
    });
}

// M42, a nebula, is a square of the label colour about its projected pixel, in
// every colour mode; M45, an open cluster, a ring of dots with its middle empty.
TEST(MessierLayer, SymbolsStandAtTheProjectedPixelInEveryColourMode) {
    for (const ColourModeCase& mode : kColourModeCases) {
        SkyFixture sky = MessierSky(mode, false);
        sky.Centre(45, 170, 0.6);
        sky.Render();
        const gfx::Surface& frame = sky.Offscreen();
        const gfx::Colour label = sky.view.palette.colours.label;
        const std::optional<gfx::Point> nebula = MessierPixel(sky.view, sky.settings, kOrionNebula);
        ASSERT_TRUE(nebula) << mode.name;
        for (const gfx::Point corner : {gfx::Point{-4, -4}, gfx::Point{4, -4}, gfx::Point{-4, 4}, gfx::Point{4, 4}})
            EXPECT_EQ(gfx::SurfacePixel(frame, nebula->x + corner.x, nebula->y + corner.y), label) << mode.name;
        EXPECT_NE(gfx::SurfacePixel(frame, nebula->x, nebula->y), label) << mode.name;

        const std::optional<gfx::Point> cluster = MessierPixel(sky.view, sky.settings, kPleiades);
        ASSERT_TRUE(cluster) << mode.name;
        EXPECT_EQ(gfx::SurfacePixel(frame, cluster->x + 4, cluster->y), label) << mode.name;
        EXPECT_EQ(gfx::SurfacePixel(frame, cluster->x, cluster->y - 4), label) << mode.name;
        EXPECT_EQ(CountNear(frame, *cluster, 2, label), 0) << mode.name;
        if (mode.colourMode == kRedMode) {
            EXPECT_EQ(gfx::GreenOf(label) + gfx::BlueOf(label), 0) << "red mode draws in red";
        }
    }
}

// The switch decides: without it nothing is drawn where M42 stands.
TEST(MessierLayer, OnlyWhenSwitchedOn) {
    SkyFixture sky = MessierSky(kColourModeCases[0], false);
    sky.Centre(20, 175, 0.2);
    sky.Render();
    const std::optional<gfx::Point> nebula = MessierPixel(sky.view, sky.settings, kOrionNebula);
    ASSERT_TRUE(nebula);
    const gfx::Colour label = sky.view.palette.colours.label;
    EXPECT_GT(CountNear(sky.Offscreen(), *nebula, 5, label), 20);
    sky.settings.displayFlags[DisplayFlag::showMessier] = 0;
    sky.Render();
    EXPECT_EQ(CountNear(sky.Offscreen(), *nebula, 5, label), 0);
}

// Objects below the horizon are hidden as stars are, when either switch hides them.
TEST(MessierLayer, HiddenBelowTheHorizonLikeStars) {
    SkyFixture sky = MessierSky(kColourModeCases[1], false);
    sky.settings.displayFlags[DisplayFlag::solidHorizon] = 0;
    sky.settings.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
    // Round the horizon at the widest field: some objects below it are shown.
    int belowShown = 0;
    for (const double azimuth : {0.0, 90.0, 180.0, 270.0}) {
        sky.Centre(0, azimuth, 2.0);
        sky.Render();
        for (int i = 0; i < kMessierCount; ++i) {
            if (sky.view.scene.messier[i].altitude < 0.0f && MessierPixel(sky.view, sky.settings, i)) ++belowShown;
        }
    }
    EXPECT_GT(belowShown, 0);
    for (const DisplayFlag hiding : {DisplayFlag::hideBelowHorizon, DisplayFlag::solidHorizon}) {
        sky.settings.displayFlags[DisplayFlag::solidHorizon] = 0;
        sky.settings.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
        sky.settings.displayFlags[hiding] = 1;
        for (int i = 0; i < kMessierCount; ++i) {
            if (sky.view.scene.messier[i].altitude < 0.0f) {
                EXPECT_FALSE(MessierPixel(sky.view, sky.settings, i)) << i;
            }
        }
    }
}

// In the crowd of the Virgo cluster at a wide field the numbers never cover one
// another and some give way; zoomed in on M84 and M86, 17 arcminutes apart, each
// has its own, written where its box says in the label colour.
TEST(MessierLayer, NumbersWithoutClutter) {
    SkyFixture sky(Clock(2026, 4, 15, 23), 51.5, [](Settings& s) {
        BareSky(s);
        s.displayFlags[DisplayFlag::showMessier] = 1;
        s.displayFlags[DisplayFlag::showLabels] = 1;
    });
    const gfx::Handle dc = sky.view.surfaces.offscreenDc;
    const struct {
        int centredOn;
        double field;
        bool crowded;
    } cases[] = {{kVirgoGalaxy, 0.8, true}, {kVirgoPair, 0.01, false}};
    for (const auto& c : cases) {
        const CataloguePosition& centre = sky.view.scene.messier[c.centredOn];
        sky.Centre(ToDegrees(centre.altitude), ToDegrees(centre.azimuth), c.field);
        sky.Render();
        const std::vector<MessierMark> marks = LayOutMessierObjects(sky.view, sky.settings, dc);
        ASSERT_GE(marks.size(), 2u) << c.field;
        int numbered = 0;
        for (std::size_t a = 0; a < marks.size(); ++a) {
            if (!marks[a].numberBox) continue;
            ++numbered;
            const gfx::Rect& p = *marks[a].numberBox;
            EXPECT_GT(CountPixels(sky.Offscreen(), p, [&](gfx::Colour px) { return px == sky.view.palette.colours.label; }),
                      8)
                << "M" << marks[a].index + 1;
            for (std::size_t b = a + 1; b < marks.size(); ++b) {
                if (!marks[b].numberBox) continue;
                const gfx::Rect& q = *marks[b].numberBox;
                EXPECT_FALSE(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)
                    << "M" << marks[a].index + 1 << " and M" << marks[b].index + 1 << " at field " << c.field;
            }
        }
        if (c.crowded) {
            EXPECT_GE(marks.size(), 10u) << "the Virgo cluster in view";
            EXPECT_LT(numbered, static_cast<int>(marks.size())) << "some numbers give way";
        } else {
            EXPECT_EQ(numbered, static_cast<int>(marks.size()));
        }
    }
}

}  // namespace
