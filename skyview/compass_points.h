#pragma once
#include <array>
#include <string_view>

#include "platform/gfx/handle.h"

struct SkyView;

inline constexpr std::array<std::string_view, 8> kCompassPointNames = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// The names of the eight compass points on the horizon.
void DrawCompassPoints(SkyView& view, gfx::Handle dc);
