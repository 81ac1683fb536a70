/*
 * Turns a colour mode and an inversion flag into pens, brushes and system colours.
 * PaletteColoursFor picks a row of kPaletteTable, falling back to colour display for an unknown
 * mode. BuildPalette first releases the old handles, then applies the system colours and creates
 * every pen and brush from the chosen colours. ReleasePalette deletes each handle and resets it,
 * so releasing again deletes nothing.
 */
#include "skyview/palette.h"

#include <array>

#include "platform/gfx/pen_brush.h"
#include "settings/settings.h"

namespace {

using gfx::Rgb;

// Rows: colour display, standard, red; each plain and inverted.
constexpr std::array<std::array<PaletteColours, 2>, kColourModeCount> kPaletteTable = {{
    {{
        {Rgb(0, 0, 128), Rgb(255, 255, 255), Rgb(200, 128, 40), Rgb(80, 0, 80), Rgb(0, 128, 0), Rgb(0, 200, 200)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(128, 128, 0),
         Rgb(0, 200, 200)},
    }},
    {{
        {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(192, 192, 192),
         Rgb(192, 192, 128)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(64, 64, 64),
         Rgb(192, 192, 128)},
    }},
    {{
        {Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(192, 0, 0), Rgb(128, 0, 0), Rgb(128, 0, 0), Rgb(192, 0, 0)},
        {Rgb(255, 0, 0), Rgb(0, 0, 0), Rgb(128, 0, 0), Rgb(192, 0, 0), Rgb(128, 0, 0), Rgb(0, 0, 0)},
    }},
}};

void Release(gfx::Handle& object) {
    if (object != gfx::kNoHandle) gfx::DeleteObject(object);
    // The handle is reset after deletion, so a second release finds kNoHandle and deletes nothing.
    object = gfx::kNoHandle;
}

int ValidColourMode(int colourMode) {
    // An out-of-range mode such as 5 or -1 falls back to colour display (0).
    return colourMode >= 0 && colourMode < kColourModeCount ? colourMode : kColourDisplayMode;
}

}  // namespace

PaletteColours PaletteColoursFor(int colourMode, bool inverted) {
    return kPaletteTable[ValidColourMode(colourMode)][inverted ? 1 : 0];
}

void ApplySystemColours(platform::SystemColours& systemColours, int colourMode) {
    // Every mode other than red puts back the saved system colours.
    if (ValidColourMode(colourMode) != kRedMode) {
        platform::RestoreSystemColours(systemColours);
        return;
    }
    for (std::size_t i = 0; i < platform::kSystemColourCount; ++i) {
        // Only the last element, the window background, gets the dark red. All the others get
        // kRedSystemColour.
        const bool windowBackground = i + 1 == platform::kSystemColourCount;
        platform::SetSystemColour(systemColours, static_cast<std::uint32_t>(platform::kSystemColourElements[i]),
                                  windowBackground ? kDarkRedSystemColour : kRedSystemColour);
    }
}

void BuildPalette(Palette& palette, const Settings& settings, platform::SystemColours& systemColours) {
    // The old handles are released first, so rebuilding does not leave the previous pens and
    // brushes undeleted.
    ReleasePalette(palette);
    const int mode = ColourModeIndex(settings);
    ApplySystemColours(systemColours, mode);
    const PaletteColours& c = palette.colours =
        PaletteColoursFor(mode, settings.displayFlags[DisplayFlag::invertColours] != 0);

    palette.outlinePen = gfx::CreatePen(1, c.outline);
    palette.skyPen = gfx::CreatePen(1, c.sky);
    palette.starPen = gfx::CreatePen(1, c.star);
    palette.labelPen = gfx::CreatePen(1, c.label);
    palette.linePen = gfx::CreatePen(1, c.line);
    palette.blackPen = gfx::CreatePen(1, gfx::kBlack);
    palette.starBrush = gfx::CreateBrush(c.star);
    palette.lineBrush = gfx::CreateBrush(c.line);
    palette.markBrush = gfx::CreateBrush(c.line);
    palette.skyBrush = gfx::CreateBrush(c.sky);
    palette.blackBrush = gfx::CreateBrush(gfx::kBlack);
    // The ecliptic pen has a fixed colour that does not depend on the mode or the inversion.
    palette.eclipticPen = gfx::CreatePen(kEclipticPenWidth, kEclipticColour);
    palette.groundPen = gfx::CreatePen(kGroundPenWidth, c.ground);
    palette.groundBrush = gfx::CreateBrush(c.ground);
}

void ReleasePalette(Palette& palette) {
    for (gfx::Handle* object :
         {&palette.outlinePen, &palette.skyPen, &palette.starPen, &palette.labelPen, &palette.linePen,
          &palette.blackPen, &palette.starBrush, &palette.lineBrush, &palette.markBrush, &palette.skyBrush,
          &palette.blackBrush, &palette.eclipticPen, &palette.groundPen, &palette.groundBrush})
        Release(*object);
}
