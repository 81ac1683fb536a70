#pragma once
#include <ostream>

#include "engine/civil_date_time.h"
#include "engine/observer.h"

// Writes, as JSON lines, the ten bodies' places and physical data at the clock
// reading, then their rise and set times and those of the centre point at right
// ascension 0 h, declination 0 ("User"), then the Moon's phase name with the local
// sidereal time and local Julian date.
void WriteEphemerisReport(std::ostream& out, const CivilDateTime& clockReading, const Observer& observer);
