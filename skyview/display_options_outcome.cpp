#include "skyview/display_options_outcome.h"

#include "skyview/catalogue_update.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"

bool DisplayOptionsAllowed(const Settings& settings) { return !IsOn(settings, DisplayFlag::orreryMode); }

DisplayOptionsOpening OpenDisplayOptions(const Settings& settings) {
    return {settings.colourMode, settings.displayFlags[DisplayFlag::invertColours]};
}

bool AcceptDisplayOptions(SkyView& view, Settings& settings, gfx::Handle windowDc, const DisplayOptionsOpening& opening,
                          const DisplayOptionsChoice& choice) {
    // The run-time entries (the clock's real-time mark among them) keep what happened
    // while the sheet was open.
    for (std::size_t i = 0; i < kPersistedDisplayFlagCount; ++i)
        settings.displayFlags.entries[i] = choice.switches.entries[i];
    settings.displayFlags[DisplayFlag::smartStar] = 0;
    settings.starCountSetting = choice.starCountSetting;
    const bool paletteChanged = settings.colourMode != opening.colourMode ||
                                settings.displayFlags[DisplayFlag::invertColours] != opening.invertColours;
    if (paletteChanged) BuildPalette(view.palette, settings, view.systemColours);
    RecomputePositions(view.scene, settings);
    view.state.needsRender = true;
    Present(view, settings, windowDc);
    return paletteChanged;
}

void CancelDisplayOptions(Settings& settings, const DisplayOptionsOpening& opening) {
    settings.colourMode = opening.colourMode;
}
