#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Apparent topocentric place of the Moon at the universal time of the civil
// fields: fills the Moon record (place, signed illuminated fraction, diameter,
// distance) and the parallax cache. Runs ComputeSun first when the Sun's cache is empty.
void ComputeMoon(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies);

// What the Moon's lit fraction takes from the lunar theory besides the Sun.
struct MoonPhaseArguments {
    double longitude = 0.0;    // geometric ecliptic longitude, radians
    double latitude = 0.0;     // radians
    double moonAnomaly = 0.0;  // radians
    double sunAnomaly = 0.0;   // radians
};

// ComputeMoon in two halves: everything but the lit fraction, which needs no Sun; then
// the fraction, running ComputeSun first when the Sun's cache is empty. A search that
// computes the Moon over and over and keeps the last fraction alone runs the second
// half once, after the last first half.
//
// The series' sines and cosines come from the library, or (for a search's trial steps,
// whose outcome only needs to be right to far below a second) by angle addition from
// the four fundamental arguments': several times faster, and within about 1e-15 of
// the library's values.
enum class MoonSeriesTrig { library, angleAddition };
MoonPhaseArguments ComputeMoonPlace(TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                                    BodyTable& bodies, MoonSeriesTrig trig);
void ComputeMoonFraction(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                         const MoonPhaseArguments& phase);
