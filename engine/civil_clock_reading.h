#pragma once
#include "engine/civil_date_time.h"
#include "platform/system/clock_reading.h"

// The civil fields of a device clock reading (milliseconds dropped), and back.
CivilDateTime CivilFromClockReading(const platform::ClockReading& reading);
platform::ClockReading ClockReadingFromCivil(const CivilDateTime& civil);
