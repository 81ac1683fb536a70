#pragma once
#include "engine/time_base.h"

// Whether the clock can show this local Julian date: from 1601-01-01 00:00:00 to the
// last second of 9999, the years a document, the registry and the device clock hold.
bool IsWithinClockCalendar(double localJulianDate);

// Moves the local Julian date by `days`, the way every clock step moves time (a step is a
// whole number of seconds: N seconds, minutes, hours, days, 30-day months or 365.25-day
// years). The date is kept on the whole second it stands for, so steps never drift: added
// plainly, a million one-minute steps fall about four seconds behind, because each addition
// rounds the same way, and the civil clock would show it. A step that would leave the
// clock's calendar is refused: false, and the date stays where it is.
bool AdvanceLocalJulianDate(TimeBase& time, double days);
