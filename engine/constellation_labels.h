#pragma once
#include <array>
#include <string_view>

#include "engine/catalogue_position.h"

// Sky labels: constellation names in capitals first, then named bright stars;
// the Goto Object dialog lists both groups in table order.
inline constexpr int kLabelCount = 63;
inline constexpr int kConstellationLabelCount = 32;  // entries 0-31
inline constexpr int kFirstStarLabel = kConstellationLabelCount;
inline constexpr int kStarLabelCount = kLabelCount - kConstellationLabelCount;  // entries 32-62

struct SkyLabel {
    std::string_view name;
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

extern const std::array<SkyLabel, kLabelCount> kSkyLabels;

// The label record; entry 0 for an index outside 0-62.
const SkyLabel& LabelAt(int index);

using LabelPositions = std::array<CataloguePosition, kLabelCount>;

void PositionLabels(LabelPositions& positions, const TimeBase& time);
// Stored values in radians; 0 for an index outside 0-62.
double LabelAltitude(const LabelPositions& positions, int index);
double LabelAzimuth(const LabelPositions& positions, int index);
