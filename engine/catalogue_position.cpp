#include "engine/catalogue_position.h"

CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees) {
    const ApparentPlaceFrame frame = ApparentPlaceFrameOf(time);
    return CataloguePositionIn(SkyTurnOf(time),
                               SkyTurnTrigOf(frame, ApparentDirection(frame, {rightAscensionHours, declinationDegrees})));
}

CataloguePosition CataloguePositionIn(const SkyTurn& turn, const FixedPlaceTrig& apparent) {
    const Horizontal horizontal = FixedPlaceInSkyOf(turn, apparent).position;
    return {float(horizontal.altitude), float(horizontal.azimuth)};
}
