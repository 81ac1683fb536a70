/*
 * Maps a body id to its name through a table laid out in enum order, and tells whether a rise time
 * is one of the two outcome flags.
 */
#include "engine/body_state.h"

namespace {
constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};
}

std::string_view BodyName(BodyId id) {
    int index = static_cast<int>(id);
    if (index < 0 || index >= kBodyCount) return "";
    return kBodyNames[index];
}

bool IsRiseSetFlag(double riseTime) { return riseTime == kNeverSets || riseTime == kNeverRises; }
