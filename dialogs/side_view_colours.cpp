/*
 * Returns the star colour of the settings' colour mode, taken from its uninverted palette.
 */
#include "dialogs/side_view_colours.h"

#include "settings/settings.h"
#include "skyview/palette.h"

gfx::Colour SideViewStarColour(const Settings& settings) {
    return PaletteColoursFor(ColourModeIndex(settings), false).star;
}
