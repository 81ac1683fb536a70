/*
 * Probes the window's colour depth and either drops to the standard colour mode or marks the
 * settings colour capable; the result tells the caller which.
 */
#include "skyview/colour_capability.h"

#include "platform/gfx/dc.h"
#include "settings/settings.h"
#include "skyview/sky_view.h"

bool CheckColourCapability(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    const int bitsPerPixel = gfx::GetDeviceCapability(windowDc, gfx::DeviceCapability::BitsPerPixel);
    if (bitsPerPixel < kMinimumColourBitsPerPixel) {
        settings.colourMode = kStandardMode;
        // Rebuilt from the settings just changed.
        BuildPalette(view.palette, settings, view.systemColours);
        view.state.needsRender = true;
        return false;
    }
    settings.displayFlags[DisplayFlag::colourCapable] = 1;
    return true;
}
