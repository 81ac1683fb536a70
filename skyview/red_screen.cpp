#include "skyview/red_screen.h"

#include "settings/settings.h"
#include "skyview/palette.h"

bool IsRedModeOn(const Settings& settings) { return ColourModeIndex(settings) == kRedMode; }

gfx::Surface ShownScreen(const gfx::Surface& deviceScreen, const Settings& settings) {
    gfx::Surface shown = deviceScreen;
    if (IsRedModeOn(settings)) MapToRedShades(shown);
    return shown;
}
