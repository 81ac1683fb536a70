#pragma once
#include "engine/time_base.h"

// Moves the local Julian date by `days`, the way every clock step moves time (a step is a
// whole number of seconds: N seconds, minutes, hours, days, 30-day months or 365.25-day
// years). The date is kept on the whole second it stands for, so steps never drift: added
// plainly, a million one-minute steps fall about four seconds behind, because each addition
// rounds the same way, and the civil clock would show it.
void AdvanceLocalJulianDate(TimeBase& time, double days);
