/*
 * Checks the colour side of the view. PaletteColoursFor maps a colour mode and an inversion flag
 * to the six role colours, and an unknown mode falls back to colour display. BuildPalette also
 * rewrites the platform system colours: it tints them in red mode and puts the saved originals
 * back in other modes. It replaces its drawing objects on each call, and ReleasePalette frees
 * them. The remaining tests check device capability: a display that cannot stretch turns the
 * realistic Moon off, and too few bits per pixel force the standard mode.
 */
#include <gtest/gtest.h>

#include "skyview/colour_capability.h"
#include "skyview/palette.h"
#include "sky_test_support.h"

namespace {

TEST(Palette, RolesByModeAndInversion) {
    const struct {
        int mode;
        bool inverted;
        PaletteColours colours;
    } cases[] = {
        {kColourDisplayMode, false,
         {gfx::Rgb(0, 0, 128), gfx::kWhite, gfx::Rgb(200, 128, 40), gfx::Rgb(80, 0, 80), gfx::Rgb(0, 128, 0),
          gfx::Rgb(0, 200, 200)}},
        {kStandardMode, true,
         {gfx::kWhite, gfx::kBlack, gfx::Rgb(128, 128, 128), gfx::Rgb(192, 192, 192), gfx::Rgb(64, 64, 64),
          gfx::Rgb(192, 192, 128)}},
        {kRedMode, true,
         {gfx::Rgb(255, 0, 0), gfx::kBlack, gfx::Rgb(128, 0, 0), gfx::Rgb(192, 0, 0), gfx::Rgb(128, 0, 0),
          gfx::kBlack}},
        {7, false, PaletteColoursFor(kColourDisplayMode, false)},  // an unknown mode reads as colour display
    };
    for (const auto& c : cases) {
        const PaletteColours p = PaletteColoursFor(c.mode, c.inverted);
        EXPECT_EQ(p.sky, c.colours.sky) << c.mode;
        EXPECT_EQ(p.star, c.colours.star) << c.mode;
        EXPECT_EQ(p.label, c.colours.label) << c.mode;
        EXPECT_EQ(p.line, c.colours.line) << c.mode;
        EXPECT_EQ(p.ground, c.colours.ground) << c.mode;
        EXPECT_EQ(p.outline, c.colours.outline) << c.mode;
    }
}

TEST(Palette, RedModeTintsTheSystemColoursAndOtherModesRestoreThem) {
    platform::SystemColours colours = platform::DefaultSystemColours();
    const auto original = colours.current;
    Palette palette;
    Settings settings;
    settings.colourMode = kRedMode;
    BuildPalette(palette, settings, colours);
    // In red mode every system colour but the last becomes the red tint, and the last becomes dark
    // red.
    for (std::size_t i = 0; i + 1 < platform::kSystemColourCount; ++i) EXPECT_EQ(colours.current[i], kRedSystemColour);
    EXPECT_EQ(colours.current.back(), kDarkRedSystemColour);
    settings.colourMode = kStandardMode;
    BuildPalette(palette, settings, colours);
    // Leaving red mode puts back the exact colours captured before the first build.
    EXPECT_EQ(colours.current, original);
    EXPECT_EQ(gfx::GetObjectKind(palette.groundPen), gfx::ObjectKind::Pen);
    const gfx::Handle oldPen = palette.groundPen;
    // A second build with unchanged settings still deletes the previous pen, so its handle then
    // has no object kind.
    BuildPalette(palette, settings, colours);  // rebuilt as a whole: the old objects are gone
    EXPECT_EQ(gfx::GetObjectKind(oldPen), gfx::ObjectKind::None);
    ReleasePalette(palette);
}

TEST(Surfaces, NoStretchingDeviceTurnsTheRealisticMoonOff) {
    // The stretch capability is switched off only while the fixture is built and is restored at
    // once so later tests see a stretching display.
    gfx::SetDisplayCanStretch(false);
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) { s.displayFlags[DisplayFlag::realisticMoon] = 1; });
    gfx::SetDisplayCanStretch(true);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::realisticMoon], 0);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::noStretchBlt], 1);
    // The fixture's screen is 241 by 320 pixels.
    EXPECT_EQ(sky.view.state.screenWidth, 241);
    EXPECT_EQ(sky.view.state.screenHeight, 320);
    // Turning the realistic Moon off in this case posts no messages.
    EXPECT_TRUE(sky.messages.empty());
}

TEST(ColourCapability, FewColoursForceTheStandardMode) {
    const struct {
        int bitsPerPixel;
        bool capable;
        int16_t mode;
    } cases[] = {{4, false, kStandardMode}, {5, true, kRedMode}, {16, true, kRedMode}};
    for (const auto& c : cases) {
        SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) { s.colourMode = kRedMode; });
        sky.settings.displayFlags[DisplayFlag::colourCapable] = 0;
        // The render request is cleared first so that the test can see whether the check itself
        // sets it, which it does only when it changes the mode.
        sky.view.state.needsRender = false;
        gfx::SetDisplayBitsPerPixel(c.bitsPerPixel);
        EXPECT_EQ(CheckColourCapability(sky.view, sky.settings, sky.windowDc), c.capable);
        gfx::SetDisplayBitsPerPixel(16);
        EXPECT_EQ(sky.settings.colourMode, c.mode) << c.bitsPerPixel;
        EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::colourCapable], c.capable) << c.bitsPerPixel;
        EXPECT_EQ(sky.view.state.needsRender, !c.capable) << c.bitsPerPixel;
        // Red mode draws stars red; the forced standard mode draws them white.
        EXPECT_EQ(sky.view.palette.colours.star, c.capable ? gfx::Rgb(255, 0, 0) : gfx::kWhite);
    }
}

}  // namespace
