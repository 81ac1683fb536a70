/*
 * Indexes the catalogue's stars by region of the equatorial sky so that a frame can skip distant
 * stars. RefreshStarCells sorts the stars into 288 cells by counting, stores their indices cell
 * after cell and fits each cell a cap; it must succeed before StarsNearScreen reads the cells.
 * StarsNearScreen projects each cap's centre, marks in a bitset the members of every cap that may
 * reach the screen, and reads the bits back in ascending order.
 */
#include "skyview/star_cells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/numeric.h"
#include "engine/star_catalogue.h"

namespace {

constexpr int kDeclinationBands = 12;  // 15 degrees each
constexpr int kRightAscensionSectors = 24;  // 15 degrees (an hour) each
// What a star's direction, kept as floats, may add to the distance from its cap's centre.
constexpr double kPixelMargin = 1.0;
constexpr double kDepthMargin = 1e-4;

struct Direction {
    double x = 0.0, y = 0.0, z = 0.0;
};

Direction DirectionOf(const FixedPlaceTrig& trig) {
    return {trig.cosDeclination * trig.cosRightAscension, trig.cosDeclination * trig.sinRightAscension,
            trig.sinDeclination};
}

int CellOf(const FixedPlaceTrig& trig) {
    const double declination = std::asin(std::clamp(trig.sinDeclination, -1.0, 1.0));  // radians
    // Adding π moves atan2's result into [0, 2π], so the sector index is never negative.
    const double rightAscension = std::atan2(trig.sinRightAscension, trig.cosRightAscension) + kPi;  // [0, 2π]
    // Example: a declination of 20° gives (20/180 + 0.5) × 12 = 7.33, which is band 7; +90° gives
    // 12, which is clamped to band 11.
    const int band = std::clamp(static_cast<int>((declination / kPi + 0.5) * kDeclinationBands), 0,
                                kDeclinationBands - 1);
    const int sector = std::clamp(static_cast<int>(rightAscension / (2.0 * kPi) * kRightAscensionSectors), 0,
                                  kRightAscensionSectors - 1);
    return band * kRightAscensionSectors + sector;
}

// The cap of a cell's stars: the centre their mean direction, the radius the chord to the farthest.
void FitCap(StarCells::Cell& cell, const std::vector<int>& members, const FixedPlaceTrig* trig) {
    Direction sum;
    for (int k = cell.first; k < cell.end; ++k) {
        const Direction d = DirectionOf(trig[members[k]]);
        sum = {sum.x + d.x, sum.y + d.y, sum.z + d.z};
    }
    const double length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
    // An empty cell, or one whose directions cancel, keeps a zero radius and its default centre.
    if (length == 0.0) return;
    const Direction centre{sum.x / length, sum.y / length, sum.z / length};
    const double across = std::hypot(centre.x, centre.y);
    // At a pole, where across is 0, the right ascension's sine and cosine fall back to 0 and 1.
    cell.centre = {across > 0.0 ? centre.y / across : 0.0, across > 0.0 ? centre.x / across : 1.0, centre.z, across};
    for (int k = cell.first; k < cell.end; ++k) {
        const Direction d = DirectionOf(trig[members[k]]);
        // The radius is a chord, so the depth or screen offset of any member differs from the
        // centre's by at most the radius (times the scale).
        cell.radius = std::max(cell.radius, std::hypot(d.x - centre.x, d.y - centre.y, d.z - centre.z));
    }
}

}  // namespace

bool RefreshStarCells(StarCells& cells, const StarCatalogue& catalogue) {
    if (!catalogue.trig || catalogue.trigCount == 0) return false;
    const int starCount = catalogue.trigCount;
    // When the centuries and star count are unchanged and cells are present, the cells still fit
    // and are reused.
    if (cells.centuries == catalogue.trigFrame.centuries && cells.starCount == starCount && !cells.cells.empty())
        return true;
    std::vector<int> cellOf(starCount);
    cells.cells.assign(kDeclinationBands * kRightAscensionSectors, {});
    for (int i = 0; i < starCount; ++i) {
        cellOf[i] = CellOf(catalogue.trig[i]);
        ++cells.cells[cellOf[i]].end;
    }
    // Prefix sums turn the counts into starts, and the fill below advances end back to first +
    // size. Example: sizes 3, 0, 2 give first 0, 3, 3.
    int start = 0;
    for (StarCells::Cell& cell : cells.cells) {
        const int size = cell.end;
        cell.first = cell.end = start;
        start += size;
    }
    cells.members.resize(starCount);
    // The fill runs in ascending index, so each cell's members stay in catalogue order.
    for (int i = 0; i < starCount; ++i) cells.members[cells.cells[cellOf[i]].end++] = i;
    for (StarCells::Cell& cell : cells.cells) FitCap(cell, cells.members, catalogue.trig.get());
    cells.centuries = catalogue.trigFrame.centuries;
    cells.starCount = starCount;
    return true;
}

std::vector<int> StarsNearScreen(const StarCells& cells, const SkyTurn& turn, const SkyViewState& state,
                                 const ViewFrame& frame, double scale, int count) {
    // Holds one bit per catalogue star, set when its cell may reach the screen; reading the bits
    // lowest first yields ascending indices without sorting.
    std::vector<uint64_t> near((kStarCount + 63) / 64);
    for (const StarCells::Cell& cell : cells.cells) {
        if (cell.first == cell.end) continue;
        const FixedPlaceInSky sky = FixedDirectionInSkyOf(turn, cell.centre);
        const ProjectedPoint centre = frame.Project({sky.north, sky.east, sky.up});
        // The frame turns and scales: no star lies farther from the centre's projection than the radius does.
        const double reach = cell.radius * scale + kPixelMargin;
        // When the centre's depth is below −radius, every member has negative depth, so the whole
        // cap is behind the viewer.
        if (centre.depth < -cell.radius - kDepthMargin || std::abs(centre.x) > state.halfWidth + reach ||
            std::abs(centre.y) > state.halfHeight + reach)
            continue;
        for (int k = cell.first; k < cell.end; ++k) near[cells.members[k] / 64] |= uint64_t{1} << (cells.members[k] % 64);
    }
    std::vector<int> stars;
    for (int word = 0; word < static_cast<int>(near.size()); ++word)
        for (uint64_t bits = near[word]; bits != 0; bits &= bits - 1) {
            const int index = word * 64 + std::countr_zero(bits);
            // Indices rise, so the first one at or beyond count ends the list.
            if (index >= count) return stars;
            stars.push_back(index);
        }
    return stars;
}
