/*
 * Converts a body's altitude and azimuth to degrees and makes them the view centre, after checking
 * the index.
 */
#include "skyview/centre_on_body.h"

#include "engine/numeric.h"
#include "skyview/view_operations.h"

bool CentreOnBody(SkyViewState& state, const BodyTable& bodies, int bodyIndex) {
    if (bodyIndex < 0 || bodyIndex >= kBodyCount) return false;
    const BodyState& body = bodies[bodyIndex];
    SetCentre(state, ToDegrees(body.altitude), ToDegrees(body.azimuth));
    return true;
}
