/*
 * Reports whether the settings' colour mode is red mode.
 */
#include "skyview/red_screen.h"

#include "settings/settings.h"
#include "skyview/palette.h"

bool IsRedModeOn(const Settings& settings) { return ColourModeIndex(settings) == kRedMode; }
