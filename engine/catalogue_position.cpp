#include "engine/catalogue_position.h"

#include "engine/coordinates.h"

CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees) {
    const Horizontal horizontal = EquatorialToHorizontal(time, rightAscensionHours, declinationDegrees);
    return {float(horizontal.altitude), float(horizontal.azimuth)};
}
