#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Apparent topocentric place of the Sun at the time base's centuries: fills the
// Sun record and the Sun's cache fields (geometric longitude, radius vector, mean anomaly).
void ComputeSun(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies);
