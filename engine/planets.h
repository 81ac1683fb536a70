#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Apparent geocentric places and physical data of Mercury to Pluto at the time
// base's centuries: fills records 1-8 and the Earth's heliocentric longitude in
// the Sun record. Runs ComputeSun first when the Sun's cache is empty.
void ComputePlanets(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies);
