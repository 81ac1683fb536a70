#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Recomputes everything after the time or the place changed: the latitude's sine
// and cosine, the civil fields and sidereal time from the local Julian date, the
// Sun, the Moon, the planets, and the horizontal coordinates of all ten bodies.
void ComputeAll(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies);
