#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Apparent topocentric place of the Moon at the universal time of the civil
// fields: fills the Moon record (place, signed illuminated fraction, diameter,
// distance) and the parallax cache. Runs ComputeSun first when the Sun's cache is empty.
void ComputeMoon(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies);
