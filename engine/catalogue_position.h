#pragma once
#include <vector>

#include "engine/apparent_place.h"
#include "engine/coordinates.h"
#include "engine/time_base.h"

// Where a catalogue entry stands in the observer's sky, kept as floats to stay
// compact; radians, azimuth from north through east.
struct CataloguePosition {
    float altitude = 0.0f;
    float azimuth = 0.0f;
    // The same direction as a unit vector (north, east and up components): a layer
    // places its entries from it without a projection's trigonometry.
    float north = 0.0f, east = 0.0f, up = 0.0f;
};

// Horizontal position (geometric) of a J2000 catalogue place (right ascension in
// hours, declination in degrees) at its apparent place of date, for the time and
// place cached in `time`.
CataloguePosition PositionOfCatalogueEntry(const TimeBase& time, float rightAscensionHours, float declinationDegrees);

// The same from the sines and cosines of the apparent place (SkyTurnTrigOf) and the sky turn.
CataloguePosition CataloguePositionIn(const SkyTurn& turn, const FixedPlaceTrig& apparent);

// The sines and cosines of a fixed table's apparent places of date: they move with the
// apparent-place frame alone (once a day), so a clock tick only turns them into the sky.
struct KeptApparentTrig {
    double centuries = -1.0;  // of the frame they were worked out for
    std::vector<FixedPlaceTrig> trig;
};

// The kept sines and cosines of `count` places, `placeAt(i)` giving the J2000 place of
// entry i (a CataloguePlace), worked out anew when `frame` is not the one they are for.
template <class PlaceAt>
const std::vector<FixedPlaceTrig>& ApparentTrigOf(KeptApparentTrig& kept, const ApparentPlaceFrame& frame, int count,
                                                  PlaceAt placeAt) {
    if (kept.centuries == frame.centuries && static_cast<int>(kept.trig.size()) == count) return kept.trig;
    kept.trig.resize(count);
    for (int i = 0; i < count; ++i) kept.trig[i] = SkyTurnTrigOf(frame, ApparentDirection(frame, placeAt(i)));
    kept.centuries = frame.centuries;
    return kept.trig;
}
