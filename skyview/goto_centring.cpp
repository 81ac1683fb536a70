/*
 * Carries out the Goto dialogs' results: a chosen object or entered coordinates become the view's
 * centre, which is then rendered and presented. A list choice is looked up by kind (solar system
 * body, star or constellation label, or Messier object), and only a successful centring presents.
 */
#include "skyview/goto_centring.h"

#include "engine/constellation_labels.h"
#include "engine/coordinates.h"
#include "engine/messier_catalogue.h"
#include "engine/numeric.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

// The named-object entry of a star list selection (the stars follow the 32 constellations).
constexpr int kStarEntryBase = 31;

// The labels are kept positioned only while outlines or stars are shown; a goto needs
// the entry's place now whatever is shown.
void CentreOnLabel(SkyView& view, int entry) {
    PositionLabels(view.scene.labels, view.scene.time);
    SetCentre(view.state, ToDegrees(LabelAltitude(view.scene.labels, entry)),
              ToDegrees(LabelAzimuth(view.scene.labels, entry)));
}

bool CentreOn(SkyView& view, Settings& settings, const GotoObjectChoice& choice) {
    // List index 1 is body 0; CentreOnBody's own result decides whether anything is presented.
    if (choice.solarSystem > 0) return CentreOnBody(view.state, view.scene.bodies, choice.solarSystem - 1);
    if (choice.star > 0) {
        // Star 1 is entry 32, just past the constellations' entries 0 to 31.
        CentreOnLabel(view, kStarEntryBase + choice.star);
        return true;
    }
    if (choice.constellation > 0) {
        CentreOnLabel(view, choice.constellation - 1);
        return true;
    }
    if (choice.messier > 0) {
        // Switching the layer on and recomputing makes the Messier positions current before one is
        // read.
        if (!IsOn(settings, DisplayFlag::showMessier)) {
            settings.displayFlags[DisplayFlag::showMessier] = 1;
            RecomputePositions(view.scene, settings);
        }
        const int entry = choice.messier - 1;
        SetCentre(view.state, ToDegrees(MessierAltitude(view.scene.messier, entry)),
                  ToDegrees(MessierAzimuth(view.scene.messier, entry)));
        return true;
    }
    // All four fields zero: the caller learns nothing moved.
    return false;
}

}  // namespace

bool CentreOnGotoChoice(SkyView& view, Settings& settings, gfx::Handle windowDc, const GotoObjectChoice& choice) {
    if (!CentreOn(view, settings, choice)) return false;
    view.state.needsRender = true;
    Present(view, settings, windowDc);
    return true;
}

void CentreOnEnteredEquatorial(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    SkyViewState& state = view.state;
    const Horizontal place =
        EquatorialToHorizontal(view.scene.time, Value(state.centreRightAscension), Value(state.centreDeclination));
    SetCentre(state, ToDegrees(place.altitude), ToDegrees(place.azimuth));
    // Converted back from the computed altitude and azimuth, so the stored right ascension and
    // declination are the round trip of the entered ones.
    const EquatorialHours back = HorizontalToEquatorial(view.scene.time, place.azimuth, place.altitude);
    SetValue(state.centreRightAscension, back.rightAscension);
    SetValue(state.centreDeclination, back.declination);
    state.needsRender = true;
    Present(view, settings, windowDc);
}

void ShowEnteredHorizontal(SkyView& view, Settings& settings, gfx::Handle windowDc) {
    // The dialog wrote the centre's angles directly, so the cached trigonometry of the centre is
    // marked stale.
    view.state.centreTrigValid = false;
    view.state.needsRender = true;
    Present(view, settings, windowDc);
}
