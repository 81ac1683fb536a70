/*
 * Gates the display options sheet on the orrery being off, and after acceptance rebuilds what the
 * new options touch before presenting.
 */
#include "skyview/display_options_outcome.h"

#include "skyview/catalogue_update.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"

bool DisplayOptionsAllowed(const Settings& settings) { return !IsOn(settings, DisplayFlag::orreryMode); }

void ShowAcceptedDisplayOptions(SkyView& view, Settings& settings, gfx::Handle windowDc, bool paletteChanged) {
    if (paletteChanged) BuildPalette(view.palette, settings, view.systemColours);
    RecomputePositions(view.scene, settings);
    // Marked stale so that Present renders before it shows the picture.
    view.state.needsRender = true;
    Present(view, settings, windowDc);
}
