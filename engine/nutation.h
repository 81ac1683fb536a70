#pragma once
#include "engine/time_base.h"

// Nutation in longitude Δψ and in obliquity Δε (degrees) at the time base's
// centuries; stores both in the cache.
void Nutation(TimeBase& time);
// True obliquity of the ecliptic ε (degrees), cached; runs Nutation first when needed.
double Obliquity(TimeBase& time);
