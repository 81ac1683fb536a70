#pragma once
#include <array>

#include "platform/gfx/colour.h"

// Colours of stars by brightness class (rows) and colour index (columns), for the
// colour-stars display: row 0 holds the base colours, each further row is the one
// above dimmed by a factor 1.15.
inline constexpr int kStarColourColumns = 8;
inline constexpr int kStarColourRows = 7;

struct StarColourTable {
    std::array<std::array<gfx::Colour, kStarColourColumns>, kStarColourRows> rows{};
};

StarColourTable BuildStarColourTable();

// The colour of a star; classes beyond the last row take the dimmest row, and a
// colour index outside 0-7 the white column.
gfx::Colour StarColour(const StarColourTable& table, int starClass, int colourIndex);
