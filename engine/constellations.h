#pragma once
#include <array>
#include <string_view>

// The 88 constellations: IAU abbreviation, name and genitive (as in "Alpha Orionis").
inline constexpr int kConstellationCount = 88;

struct Constellation {
    std::string_view abbreviation;
    std::string_view name;
    std::string_view genitive;
};

extern const std::array<Constellation, kConstellationCount> kConstellations;

// Index of a constellation by its abbreviation as the star catalogue writes it
// ("Ori"; case ignored), or -1.
int ConstellationIndexOf(std::string_view abbreviation);
