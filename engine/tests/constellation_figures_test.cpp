#include "engine/constellation_figures.h"

#include <gtest/gtest.h>

#include "engine/coordinates.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

TEST(ConstellationFigures, FortyOneFiguresEachAfterASeparator) {
    ASSERT_TRUE(IsFigureSeparator(kFigurePoints[0]));
    std::vector<int> figureSizes;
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
    EXPECT_EQ(points, 258);
    // The first figure is Orion's outline, closed on Betelgeuse; the last ends at the Teapot's lid.
    EXPECT_EQ(figureSizes.front(), 8);
    EXPECT_FLOAT_EQ(kFigurePoints[1].rightAscension, 5.9f);
    EXPECT_FLOAT_EQ(kFigurePoints[8].declination, 7.4f);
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
            EXPECT_EQ(FigureAltitude(positions, i), -1.0) << i;
            EXPECT_EQ(FigureAzimuth(positions, i), -1.0) << i;
            continue;
        }
        const Horizontal expected = EquatorialToHorizontal(time, point.rightAscension, point.declination);
        EXPECT_FLOAT_EQ(FigureAltitude(positions, i), float(expected.altitude)) << i;
        EXPECT_FLOAT_EQ(FigureAzimuth(positions, i), float(expected.azimuth)) << i;
    }
    EXPECT_EQ(FigureAltitude(positions, kFigurePointCount), 0.0);
}

}  // namespace
