/*
 * Copies the six civil fields between a device clock reading and a CivilDateTime, narrowing each
 * to int16_t on the way in. The milliseconds slot is set to 0 on the way back.
 */
#include "engine/civil_clock_reading.h"

CivilDateTime CivilFromClockReading(const platform::ClockReading& reading) {
    CivilDateTime civil;
    civil.year = static_cast<int16_t>(reading.year);
    civil.month = static_cast<int16_t>(reading.month);
    civil.day = static_cast<int16_t>(reading.day);
    civil.hour = static_cast<int16_t>(reading.hour);
    civil.minute = static_cast<int16_t>(reading.minute);
    civil.second = static_cast<int16_t>(reading.second);
    return civil;
}

platform::ClockReading ClockReadingFromCivil(const CivilDateTime& civil) {
    return {civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second, 0};
}
