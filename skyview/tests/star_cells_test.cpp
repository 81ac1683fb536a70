#include "skyview/star_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/star_catalogue.h"
#include "sky_test_support.h"

namespace {

// A frame visits the stars of the cells near the screen only: every star whose
// direction projects onto the screen (or within a pixel of it, in front) must be among
// them, in catalogue order and below the count drawn, from the wide field to the
// narrowest, at the poles and the horizon, for observers north and south; and at
// narrow fields most of the sky is left out.
TEST(StarCells, EveryStarOnTheScreenIsVisitedInCatalogueOrder) {
    for (const double latitude : {51.5, -33.9, 89.0}) {
        SkyFixture sky(Clock(2026, 1, 15, 21), latitude, [](Settings& s) {
            BareSky(s);
            s.displayFlags[DisplayFlag::showStars] = 1;
            s.displayFlags[DisplayFlag::smartStar] = 1;
        });
        const StarCatalogue& catalogue = sky.view.scene.catalogue;
        StarCells cells;
        ASSERT_TRUE(RefreshStarCells(cells, catalogue));
        std::mt19937 random(3);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double fieldScales[] = {2.0, 0.6, 0.2, 0.05, 0.01};
        for (int trial = 0; trial < 60; ++trial) {
            SkyViewState state = sky.view.state;
            const double altitude = trial % 6 == 0 ? 90.0 : trial % 6 == 1 ? 0.0 : 180.0 * unit(random) - 90.0;
            SetCentre(state, altitude, 360.0 * unit(random));
            SetFieldScale(state, fieldScales[trial % 5]);
            const double scale = PixelScale(state);
            const ViewFrame frame = ViewFrameOf(state, scale);
            const int count = trial % 2 == 0 ? kStarCount : StarCountForLevel(3);
            const std::vector<int> visited = StarsNearScreen(cells, catalogue.turn, state, frame, scale, count);
            SCOPED_TRACE(::testing::Message() << "latitude " << latitude << ", centre " << altitude << ", field "
                                              << state.fieldScale << ", " << visited.size() << " visited");
            ASSERT_TRUE(std::is_sorted(visited.begin(), visited.end()));
            ASSERT_TRUE(std::adjacent_find(visited.begin(), visited.end()) == visited.end());
            ASSERT_TRUE(visited.empty() || visited.back() < count);
            for (int i = 0; i < count; ++i) {
                const StarRecord& star = catalogue.stars[i];
                const ProjectedPoint point = frame.Project({star.north, star.east, star.up});
                if (point.depth < -1e-5 || std::abs(point.x) > state.halfWidth + 1.0 ||
                    std::abs(point.y) > state.halfHeight + 1.0)
                    continue;
                EXPECT_TRUE(std::binary_search(visited.begin(), visited.end(), i)) << "star " << i;
            }
            if (state.fieldScale <= 0.05 && count == kStarCount) {
                EXPECT_LT(visited.size(), kStarCount / 10u);
            }
        }
    }
}

// The catalogue works out the places of only as many stars as the display level
// positions; when a later positioning takes more, the cells are made again with them.
TEST(StarCells, CellsTakeInTheStarsWorkedOutLater) {
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) {
        BareSky(s);
        s.displayFlags[DisplayFlag::showStars] = 1;
    });
    const StarCatalogue& catalogue = sky.view.scene.catalogue;
    const int fewer = catalogue.trigCount;
    ASSERT_LT(fewer, kStarCount);
    StarCells cells;
    ASSERT_TRUE(RefreshStarCells(cells, catalogue));
    EXPECT_EQ(cells.members.size(), std::size_t(fewer));

    sky.settings.displayFlags[DisplayFlag::smartStar] = 1;
    sky.Refresh();
    ASSERT_EQ(catalogue.trigCount, kStarCount);
    ASSERT_TRUE(RefreshStarCells(cells, catalogue));
    EXPECT_EQ(cells.members.size(), std::size_t(kStarCount));
    SkyViewState state = sky.view.state;
    SetCentre(state, 45.0, 180.0);
    SetFieldScale(state, 2.0);
    const double scale = PixelScale(state);
    const std::vector<int> visited =
        StarsNearScreen(cells, catalogue.turn, state, ViewFrameOf(state, scale), scale, kStarCount);
    ASSERT_FALSE(visited.empty());
    EXPECT_GE(visited.back(), fewer);
}

}  // namespace
