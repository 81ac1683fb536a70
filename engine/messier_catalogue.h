#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/catalogue_position.h"

inline constexpr int kMessierCount = 110;

// Object classes of the Messier table (no object has class 3).
enum MessierClass : int {
    kMessierStarGroup = 0,  // star cloud, double star or asterism
    kMessierSupernovaRemnant = 1,
    kMessierGlobularCluster = 2,
    kMessierOpenCluster = 4,
    kMessierGalaxy = 5,
    kMessierPlanetaryNebula = 6,
    kMessierDiffuseNebula = 7,
};

// Entry i is M(i + 1); the name is the number, for some objects followed by a common name.
struct MessierObject {
    std::string_view name;
    int objectClass = 0;
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

extern const std::array<MessierObject, kMessierCount> kMessierObjects;

using MessierPositions = std::array<CataloguePosition, kMessierCount>;

void PositionMessier(MessierPositions& positions, const TimeBase& time);
// Stored values in radians; 0 for an index outside 0-109.
double MessierAltitude(const MessierPositions& positions, int index);
double MessierAzimuth(const MessierPositions& positions, int index);

// Tap-and-hold text of Messier object `index` (0-109): "Messier object: M<index + 1>".
std::string MessierInfoText(int index);
