/*
 * Puts the sky view on the window. Present renders into the offscreen dc only when needsRender is
 * set. It then copies the offscreen image to the window unless drawing already targets the window
 * surface, shades the view's area red in red mode, and stores the view centre in the settings.
 * RenderAndPresent forces a render, and PresentWithoutRendering shows the current image while
 * keeping the flag.
 */
#include "skyview/present.h"

#include "platform/gfx/gfx.h"
#include "settings/settings_view_centre.h"
#include "skyview/layer_support.h"
#include "skyview/red_screen.h"
#include "skyview/render_frame.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

void Present(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    SkyViewState& state = view.state;
    SkySurfaces& surfaces = view.surfaces;
    // The magnification label is refreshed on every call, including those that skip rendering.
    state.magnificationLabel = MagnificationLabel(state.fieldScale);
    if (view.shell.hideTaskbarAndInputPanel) view.shell.hideTaskbarAndInputPanel();
    if (state.needsRender) {
        // The font is selected before RenderFrame, so every text layer in the frame uses it.
        gfx::Select(surfaces.offscreenDc,
                    IsOn(settings, DisplayFlag::smallFont) ? surfaces.smallFont : surfaces.largeFont);
        // WaitCursor lives until the end of this block, so it covers exactly the rendering.
        const WaitCursor busy(view.shell, IsOn(settings, DisplayFlag::hourglassCursor));
        RenderFrame(view, settings, surfaces.offscreenDc);
        state.needsRender = false;
    }
    // When the view already draws on the window surface, there is nothing to copy.
    if (!surfaces.drawsOnWindowSurface)
        gfx::BlockCopy(windowDc, 0, 0, state.screenWidth, state.screenHeight, surfaces.offscreenDc, 0, 0,
                       gfx::SRCCOPY);
    // Only what the view drew: the rest of the window's surface (its bars) is not the view's.
    if (IsRedModeOn(settings)) {
        // If the window dc has no surface, the red shading is skipped.
        if (gfx::Surface* window = gfx::DcSurface(windowDc))
            MapToRedShades(*window, gfx::DeviceArea(windowDc, {0, 0, state.screenWidth, state.screenHeight}));
    }
    StoreViewCentre(settings, Value(state.centreAltitude), Value(state.centreAzimuth));
}

void RenderAndPresent(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    view.state.needsRender = true;
    Present(view, settings, windowDc);
}

void PresentWithoutRendering(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    // The flag is cleared only for this call and then put back, so a pending render still happens
    // on the next Present.
    const bool stale = view.state.needsRender;
    view.state.needsRender = false;
    Present(view, settings, windowDc);
    view.state.needsRender = stale;
}
