#include "engine/catalogue_position.h"

#include "engine/apparent_place.h"

CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees) {
    const Horizontal horizontal = HorizontalOfCataloguePlace(time, ApparentPlaceFrameOf(time),
                                                             CataloguePlace{rightAscensionHours, declinationDegrees});
    return {float(horizontal.altitude), float(horizontal.azimuth)};
}
