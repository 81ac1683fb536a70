/*
 * Builds, refreshes and tears down the sky view. DestroySkyView undoes ConstructSkyView in reverse
 * order, so the system colours saved first are put back last.
 */
#include "skyview/view_startup.h"

#include <utility>

#include "engine/time_base.h"
#include "settings/settings.h"
#include "settings/settings_view_centre.h"
#include "skyview/catalogue_update.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/surfaces.h"
#include "skyview/view_operations.h"

std::vector<std::string> ConstructSkyView(SkyView& view, Settings& settings, gfx::Handle windowDc,
                                          const platform::MachineRoot& device, const CivilDateTime& clockReading,
                                          platform::Random& random) {
    std::vector<std::string> messages;
    platform::SaveSystemColours(view.systemColours);
    CreateSurfaces(view, settings, windowDc);
    // This object lives until the function returns, so the wait cursor covers the catalogue load,
    // the position recompute and the choice of trees.
    const WaitCursor busy(view.shell, IsOn(settings, DisplayFlag::hourglassCursor));
    const bool loaded = LoadStarCatalogue(view.scene.catalogue, device);
    if (std::string userObjects = UserObjectsMessage(view.scene.catalogue.userObjects); !userObjects.empty())
        messages.push_back(std::move(userObjects));
    // The user-objects message is kept even when the catalogue fails to load, and the memory
    // message comes before the missing-data message.
    if (!loaded) {
        if (view.scene.catalogue.outOfMemory) messages.emplace_back(kNotEnoughMemoryMessage);
        messages.emplace_back(kStarDataMissingMessage);
    }
    view.scene.civil = clockReading;
    SetFromCivilFields(view.scene.time, view.scene.civil, ObserverFromSettings(settings));
    RecomputePositions(view.scene, settings);
    view.trees = ChooseTrees(random);
    return messages;
}

void InitialUpdate(SkyView& view, Settings& settings) {
    InvalidateCache(view.scene.time);
    SetFromCivilFields(view.scene.time, view.scene.civil, ObserverFromSettings(settings));
    SetCentre(view.state, ViewCentreAltitude(settings), ViewCentreAzimuth(settings));
    BuildPalette(view.palette, settings, view.systemColours);
    // Positions are recomputed only after the time, the centre and the palette have been set.
    RecomputePositions(view.scene, settings);
    view.state.needsRender = true;
}

void DestroySkyView(SkyView& view) {
    ReleaseStarCatalogue(view.scene.catalogue);
    ReleaseSurfaces(view);
    platform::RestoreSystemColours(view.systemColours);
}
