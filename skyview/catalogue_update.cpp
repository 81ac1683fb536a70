/*
 * Recomputes positions for the scene's current time: the bodies first, then only the catalogues
 * that the switched-on layers need.
 */
#include "skyview/catalogue_update.h"

#include "engine/compute_all.h"
#include "extlib/nx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_scene.h"

void UpdateCataloguePositions(SkyScene& scene, const Settings& settings) {
    PositionStars(scene.catalogue, StarCountIndex(settings) + 1, IsOn(settings, DisplayFlag::smartStar), scene.time);
    if (scene.catalogue.userObjects.available) PositionUserObjects(scene.catalogue.userObjects, scene.time);
    if (IsOn(settings, DisplayFlag::showMessier)) PositionMessier(scene.messier, scene.time);
    if (IsOn(settings, DisplayFlag::showOutlines)) PositionFigures(scene.figures, scene.time);
    // Labels are positioned when either outlines or stars are on, so turning on just one of them
    // still gives them positions.
    if (IsOn(settings, DisplayFlag::showOutlines) || IsOn(settings, DisplayFlag::showStars))
        PositionLabels(scene.labels, scene.time);
    // External objects are computed only when the extension library is available and its layer is
    // on. The library is handed the local Julian date and the observer's latitude and longitude
    // directly.
    if (NxExternalAvailable() && IsOn(settings, DisplayFlag::externalObjects))
        CalculateExternal(scene.time.localJulianDate, settings.latitude, settings.longitude);
}

void RecomputePositions(SkyScene& scene, const Settings& settings) {
    // The bodies come first, so after this call the body and catalogue positions all belong to the
    // same scene time.
    ComputeAll(scene.time, scene.civil, ObserverFromSettings(settings), scene.bodies);
    UpdateCataloguePositions(scene, settings);
}
