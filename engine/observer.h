#pragma once
#include <cstdint>

// Where the observer stands and which zone the civil clock keeps.
struct Observer {
    double latitude = 0.0;           // degrees, north positive
    double longitude = 0.0;          // degrees, east positive
    int16_t zoneOffsetMinutes = 0;   // minutes east of Greenwich
    int16_t daylightSaving = 0;      // 1 adds one hour to the zone
    double heightMetres = 10.0;      // above sea level; parallax only
};
