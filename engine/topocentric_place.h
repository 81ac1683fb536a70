#pragma once
#include "engine/body_state.h"
#include "engine/coordinates.h"
#include "engine/time_base.h"

// The place of a near body (geocentric α, δ in radians, horizontal parallax in
// radians) as seen by the observer: right ascension in hours, declination in degrees.
EquatorialHours TopocentricPlaceOf(TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                                   const EquatorialRadians& geocentric, double parallax);
