#pragma once
#include <vector>

#include "engine/coordinates.h"
#include "skyview/view_frame.h"

struct StarCatalogue;

// The stars gathered into cells of the equatorial sky, each with a cap that holds all
// its stars, so that a frame projects a few hundred cell centres and visits only the
// stars of the cells that can reach the screen. Made from the stars' apparent places
// of date, and made again whenever the catalogue works those out anew.
struct StarCells {
    struct Cell {
        FixedPlaceTrig centre;   // of the cap, as the sky turn takes it
        double radius = 0.0;     // chord from the centre to the cell's farthest star (unit sphere)
        int first = 0, end = 0;  // the cell's stars in `members`
    };
    double centuries = -1.0;  // of the apparent places the cells were made from
    int starCount = 0;        // the first stars of the catalogue, those with places worked out
    std::vector<Cell> cells;
    std::vector<int> members;  // star indices, cell after cell
};

// Makes the cells again when the catalogue's apparent places are not the ones they
// were made from (another date, or more stars worked out); false while it has none.
bool RefreshStarCells(StarCells& cells, const StarCatalogue& catalogue);

// The indices below `count` of the stars in every cell whose cap can reach the screen,
// in catalogue order (later stars are drawn over earlier ones). Every star that projects
// through `frame` onto the screen (within a pixel) is among them.
std::vector<int> StarsNearScreen(const StarCells& cells, const SkyTurn& turn, const SkyViewState& state,
                                 const ViewFrame& frame, double scale, int count);
