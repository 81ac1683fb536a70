/*
 * Places one J2000 catalogue entry in the observer's sky. It builds the date's apparent-place
 * frame, moves the place to its apparent place, takes its sines and cosines, and turns them
 * through the sky turn of the moment.
 */
#include "engine/catalogue_position.h"

CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees) {
    const ApparentPlaceFrame frame = ApparentPlaceFrameOf(time);
    return CataloguePositionIn(SkyTurnOf(time),
                               SkyTurnTrigOf(frame, ApparentDirection(frame, {rightAscensionHours, declinationDegrees})));
}

CataloguePosition CataloguePositionIn(const SkyTurn& turn, const FixedPlaceTrig& apparent) {
    const FixedPlaceInSky sky = FixedPlaceInSkyOf(turn, apparent);
    return {float(sky.position.altitude), float(sky.position.azimuth), float(sky.north), float(sky.east), float(sky.up)};
}
