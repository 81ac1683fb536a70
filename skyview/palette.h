#pragma once
#include "platform/gfx/colour.h"
#include "platform/gfx/handle.h"
#include "platform/system/system_colours.h"

struct Settings;

// The three colour modes of the options sheet (Settings::colourMode).
enum ColourMode : int {
    kColourDisplayMode = 0,
    kStandardMode = 1,  // high contrast
    kRedMode = 2,       // protects night vision
};

// The colours every layer draws with, chosen by the mode and inversion.
struct PaletteColours {
    gfx::Colour sky = gfx::kBlack;
    gfx::Colour star = gfx::kWhite;
    gfx::Colour label = gfx::kWhite;
    gfx::Colour line = gfx::kWhite;
    gfx::Colour ground = gfx::kWhite;
    gfx::Colour outline = gfx::kWhite;  // constellation figures
};

PaletteColours PaletteColoursFor(int colourMode, bool inverted);

// Pens and brushes built from the colours; one instance lives with the view and
// is rebuilt as a whole when the mode or the inversion changes.
struct Palette {
    PaletteColours colours;
    gfx::Handle outlinePen = gfx::kNoHandle;
    gfx::Handle skyPen = gfx::kNoHandle;
    gfx::Handle starPen = gfx::kNoHandle;
    gfx::Handle labelPen = gfx::kNoHandle;
    gfx::Handle linePen = gfx::kNoHandle;
    gfx::Handle blackPen = gfx::kNoHandle;
    gfx::Handle starBrush = gfx::kNoHandle;
    gfx::Handle lineBrush = gfx::kNoHandle;
    gfx::Handle markBrush = gfx::kNoHandle;  // a second brush of the line colour
    gfx::Handle skyBrush = gfx::kNoHandle;
    gfx::Handle blackBrush = gfx::kNoHandle;
    gfx::Handle eclipticPen = gfx::kNoHandle;
    gfx::Handle groundPen = gfx::kNoHandle;
    gfx::Handle groundBrush = gfx::kNoHandle;
};

inline constexpr gfx::Colour kEclipticColour = gfx::Rgb(128, 0, 0);
inline constexpr int kEclipticPenWidth = 2;
inline constexpr int kGroundPenWidth = 2;

// The system colours the shell is tinted with in red mode: the first six entries
// get kRedSystemColour, the seventh (window background) kDarkRedSystemColour.
inline constexpr platform::ColourRef kRedSystemColour = platform::ColourRefFromRgb(128, 0, 0);
inline constexpr platform::ColourRef kDarkRedSystemColour = platform::ColourRefFromRgb(40, 0, 0);

// Writes the red set in red mode and the saved set in the other modes.
void ApplySystemColours(platform::SystemColours& systemColours, int colourMode);

// Deletes the previous pens and brushes, applies the system colours and creates
// the palette for the settings' colour mode and inversion.
void BuildPalette(Palette& palette, const Settings& settings, platform::SystemColours& systemColours);

// Deletes every pen and brush of the palette.
void ReleasePalette(Palette& palette);
