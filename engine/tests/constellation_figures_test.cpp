/*
 * Tests for the constellation figure table and its positioning. kFigurePoints is one flat array in
 * which a separator point opens each figure. The tests count the figures and their points, check
 * that PositionFigures stores -1 in both coordinates of each separator and the apparent horizontal
 * place of each other point, and check against the shipped star catalogue that each point lies on
 * a star bright enough to draw.
 */
#include "engine/constellation_figures.h"

#include <gtest/gtest.h>

#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

TEST(ConstellationFigures, FortyOneFiguresEachAfterASeparator) {
    ASSERT_TRUE(IsFigureSeparator(kFigurePoints[0]));
    std::vector<int> figureSizes;
    // A separator starts a new count and each following point adds to the latest one. The assert
    // above guarantees back() is never taken on an empty vector.
    for (const FigurePoint& point : kFigurePoints) {
        if (IsFigureSeparator(point))
            figureSizes.push_back(0);
        else
            ++figureSizes.back();
    }
    ASSERT_EQ(figureSizes.size(), 41u);
    int points = 0;
    for (const int size : figureSizes) {
        EXPECT_GE(size, 2);
        EXPECT_LE(size, 17);
        points += size;
    }
    // 41 figures hold 258 points, and with their 41 separators the table has 299 entries.
    EXPECT_EQ(points, 258);
    // The first figure is Orion's outline, closed on Betelgeuse; the last ends at the Teapot's lid.
    EXPECT_EQ(figureSizes.front(), 8);
    EXPECT_FLOAT_EQ(kFigurePoints[1].rightAscension, 5.9f);
    EXPECT_FLOAT_EQ(kFigurePoints[8].declination, 7.4f);
    // Index 298 is the final entry of the table, 258 + 41 - 1, so it checks the end of the last
    // figure.
    EXPECT_FLOAT_EQ(kFigurePoints[298].rightAscension, 18.466f);
    EXPECT_FLOAT_EQ(kFigurePoints[298].declination, -25.416f);
    for (const FigurePoint& point : kFigurePoints) {
        if (IsFigureSeparator(point)) continue;
        EXPECT_GE(point.rightAscension, 0.0f);
        EXPECT_LT(point.rightAscension, 24.0f);
        EXPECT_LE(std::fabs(point.declination), 90.0f);
    }
}

TEST(PositionFigures, SeparatorsKeepMinusOneSoNoLineCrossesBetweenFigures) {
    const TimeBase time = TimeBaseAt(9.0, 35.0);
    FigurePositions positions{};
    PositionFigures(positions, time);
    for (int i = 0; i < kFigurePointCount; ++i) {
        const FigurePoint& point = kFigurePoints[i];
        if (IsFigureSeparator(point)) {
            // The -1 in both coordinates of a separator is what the drawing code gets between
            // figures, so no line joins one figure to the next.
            EXPECT_EQ(FigureAltitude(positions, i), -1.0) << i;
            EXPECT_EQ(FigureAzimuth(positions, i), -1.0) << i;
            continue;
        }
        EXPECT_AT_APPARENT_PLACE(FigureAltitude(positions, i), FigureAzimuth(positions, i), time, point.rightAscension,
                                 point.declination);
    }
    // Reading at kFigurePointCount, one slot past the last point, is expected to give the 0 that
    // the value-initialised positions started with.
    EXPECT_EQ(FigureAltitude(positions, kFigurePointCount), 0.0);
}

// Angle between two catalogue places (hours, degrees), in degrees.
double SeparationDegrees(double ra1, double dec1, double ra2, double dec2) {
    const double d1 = ToRadians(dec1), d2 = ToRadians(dec2);
    // The right-ascension difference in hours times 15 gives degrees. The spherical law of cosines
    // then gives the cosine of the separation, clamped so rounding just past ±1 for coincident or
    // opposite places cannot make acos return NaN.
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(ToRadians(15.0 * (ra1 - ra2)));
    return ToDegrees(std::acos(std::clamp(c, -1.0, 1.0)));
}

// Every point of the figures marks a star: it lies within half a degree of a star
// of the shipped catalogue bright enough to draw a figure with. Against all 9096
// stars a point anywhere would pass one time in six; against those down to
// magnitude 5.5 one time in twenty.
TEST(ConstellationFigures, EveryPointLiesOnACatalogueStar) {
    constexpr double kFaintestFigureStar = 5.5;
    constexpr double kLargestOffsetDegrees = 0.5;
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    ASSERT_EQ(bytes.size(), kStarCatalogueBytes);
    std::vector<StarFileRecord> stars;
    for (int i = 0; i < kStarCount; ++i) {
        const StarFileRecord star =
            DecodeStarFileRecord(std::span<const uint8_t, kStarRecordBytes>(bytes.data() + i * kStarRecordBytes,
                                                                            kStarRecordBytes));
        // Only stars down to magnitude 5.5 after VisualMagnitude are kept. The assert after the
        // loop needs more than 2500 of them, so a nearly empty selection stops the test before any
        // point is judged.
        if (VisualMagnitude(star.magnitude) <= kFaintestFigureStar) stars.push_back(star);
    }
    ASSERT_GT(stars.size(), 2500u);
    for (int i = 0; i < kFigurePointCount; ++i) {
        const FigurePoint& point = kFigurePoints[i];
        if (IsFigureSeparator(point)) continue;
        // 180 degrees is the largest possible separation, so the first star always becomes the
        // nearest. The name is kept only for the failure message.
        double nearest = 180.0;
        std::string name;
        for (const StarFileRecord& star : stars) {
            const double offset =
                SeparationDegrees(point.rightAscension, point.declination, star.rightAscension, star.declination);
            if (offset < nearest) {
                nearest = offset;
                name.assign(star.name.data(), star.name.size());
            }
        }
        EXPECT_LT(nearest, kLargestOffsetDegrees)
            << "point " << i << " at " << point.rightAscension << " h " << point.declination << " deg; nearest star "
            << name;
    }
}

}  // namespace
