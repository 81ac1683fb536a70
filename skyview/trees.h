#pragma once
#include <array>

#include "platform/gfx/handle.h"
#include "platform/system/random.h"

struct SkyView;
struct Settings;

inline constexpr int kTreeCount = 32;

// Where the trees stand on the horizon: chosen once when the view is created.
struct TreeTable {
    std::array<double, kTreeCount> azimuths{};  // radians
};

// Tree j at j/16 of a half turn plus a whole number of radians from 0 to 6.
TreeTable ChooseTrees(platform::Random& random);

// Trees along the horizon, scaled with the field (drawn over the solid ground).
void DrawTrees(SkyView& view, const Settings& settings, gfx::Handle dc);
