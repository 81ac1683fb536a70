/*
 * Checks four tables that keep apparent places between updates: Messier objects, constellation
 * labels, figure points and Milky Way points. Each entry must give exactly the altitude and
 * azimuth it gets when computed on its own. One loop walks the instants in order. For each instant
 * it refreshes the apparent-place frame, then positions every table and compares it entry by
 * entry.
 */
#include "engine/catalogue_position.h"

#include <gtest/gtest.h>

#include "engine/constellation_figures.h"
#include "engine/constellation_labels.h"
#include "engine/messier_catalogue.h"
#include "engine/milky_way.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

// The tables keep their apparent places between calls; whatever they kept, each entry
// lands exactly where PositionOfCatalogueEntry puts it on its own: through clock ticks,
// a jump of decades (the places precess), a jump back, and another observer.
TEST(CataloguePositions, KeptApparentPlacesGiveEachEntrysOwnPosition) {
    const struct {
        double centuries, siderealHours, latitude;
    } instants[] = {{1.26, 4.0, 51.5},         {1.26 + 5.0 / 8640000, 4.0014, 51.5}, {1.95, 11.0, 51.5},
                    {1.26, 4.0, 51.5},         {1.26, 17.5, -33.9},                  {0.05, 23.9, 78.0}};
    for (const auto& at : instants) {
        SCOPED_TRACE(::testing::Message() << "centuries " << at.centuries << ", latitude " << at.latitude);
        TimeBase time = TimeBaseAt(at.siderealHours, at.latitude);
        time.centuries = at.centuries;
        // The frame must be refreshed after the centuries change and before any table is
        // positioned, so every table sees this instant's precession.
        RefreshApparentPlaceFrame(time);
        auto expectOwnPosition = [&](const CataloguePosition& position, float rightAscension, float declination) {
            const CataloguePosition own = PositionOfCatalogueEntry(time, rightAscension, declination);
            // EXPECT_EQ on floating values fails on any difference, even rounding, so kept places
            // must give bit-identical results.
            EXPECT_EQ(position.altitude, own.altitude) << rightAscension << "h " << declination;
            EXPECT_EQ(position.azimuth, own.azimuth) << rightAscension << "h " << declination;
        };
        MessierPositions messier{};
        PositionMessier(messier, time);
        for (int i = 0; i < kMessierCount; ++i)
            expectOwnPosition(messier[i], kMessierObjects[i].rightAscension, kMessierObjects[i].declination);
        LabelPositions labels{};
        PositionLabels(labels, time);
        for (int i = 0; i < kLabelCount; ++i)
            expectOwnPosition(labels[i], kSkyLabels[i].rightAscension, kSkyLabels[i].declination);
        FigurePositions figures{};
        PositionFigures(figures, time);
        // Separator points carry no place and are skipped.
        for (int i = 0; i < kFigurePointCount; ++i)
            if (!IsFigureSeparator(kFigurePoints[i]))
                expectOwnPosition(figures[i], kFigurePoints[i].rightAscension, kFigurePoints[i].declination);
        for (int i = 0; i < kMilkyWayPointCount; ++i) {
            // Milky Way points are compared through HorizontalOfCataloguePlace with the time's
            // frame instead of PositionOfCatalogueEntry.
            const Horizontal own = HorizontalOfCataloguePlace(
                time, ApparentPlaceFrameOf(time),
                CataloguePlace{kMilkyWayPoints[i].rightAscension, kMilkyWayPoints[i].declination});
            const Horizontal kept = MilkyWayPosition(time, i);
            EXPECT_EQ(kept.altitude, own.altitude) << "Milky Way " << i;
            EXPECT_EQ(kept.azimuth, own.azimuth) << "Milky Way " << i;
        }
    }
}

}  // namespace
