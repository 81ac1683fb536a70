#pragma once
#include "engine/time_base.h"

// Where a catalogue entry stands in the observer's sky, kept as floats to stay
// compact; radians, azimuth from north through east.
struct CataloguePosition {
    float altitude = 0.0f;
    float azimuth = 0.0f;
};

// Horizontal position (geometric) of a J2000 catalogue place (right ascension in
// hours, declination in degrees) at its apparent place of date, for the time and
// place cached in `time`.
CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees);
