#pragma once
#include <cstdint>

// The local civil date and time shown to the user, rebuilt from the master
// Julian date whenever the time changes. Seconds are whole.
struct CivilDateTime {
    int16_t year = 1967;
    int16_t month = 9;   // 1-12
    int16_t day = 18;    // 1-31
    int16_t hour = 13;   // 0-23
    int16_t minute = 40;
    int16_t second = 0;
};
