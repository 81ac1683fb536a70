#pragma once
#include <array>

#include "engine/coordinates.h"

// Outline of the Milky Way: entries 2k and 2k + 1 lie on the two edges of the
// band at one place along it; consecutive pairs follow the band once around the sky.
inline constexpr int kMilkyWayPointCount = 72;

struct MilkyWayPoint {
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

extern const std::array<MilkyWayPoint, kMilkyWayPointCount> kMilkyWayPoints;

// Azimuth and altitude (radians) of outline point `index`, computed now, not stored;
// an index outside 0-71 gives point 0.
Horizontal MilkyWayPosition(const TimeBase& time, int index);
