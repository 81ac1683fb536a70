/*
 * Checks the view state's geometry without drawing a sky. MakeSkyViewState fixes the screen
 * metrics and the startup view. Normalise then consumes pending altitude and azimuth steps, limits
 * the altitude and the field, wraps the azimuth, drops the cached trigonometry and derives the
 * equatorial centre from a TimeBase. Project maps a horizontal position to offsets from the centre
 * plus a depth, ToScreen turns those offsets into pixels, and ScreenToSky searches back from a
 * pixel to a new centre. Clipping, field scaling and magnification labels are tested on plain
 * states.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "skyview/clipping.h"
#include "skyview/projection.h"
#include "skyview/screen_to_sky.h"
#include "skyview/view_operations.h"

namespace {

// A fixed sidereal time of 6 hours and a latitude of 52 degrees, so these tests need no clock.
TimeBase MidLatitudeTime() {
    TimeBase time;
    time.localSiderealTime = 6.0;
    time.sinLatitude = std::sin(ToRadians(52.0));
    time.cosLatitude = std::cos(ToRadians(52.0));
    return time;
}

TEST(SkyViewState, ScreenMetricsOfTheHandheld) {
    SkyViewState state = MakeSkyViewState(240, 320);
    // The width comes out one more than asked for, while halfWidth is half of the 240 asked for.
    EXPECT_EQ(state.screenWidth, 241);
    EXPECT_EQ(state.halfWidth, 120);
    EXPECT_EQ(state.screenHeight, 320);
    EXPECT_EQ(state.halfHeight, 160);
    EXPECT_FALSE(state.isLandscape);
    EXPECT_EQ(Whole(state.centreAltitude), 6);
    EXPECT_DOUBLE_EQ(state.fieldScale, 0.397);
}

struct NormaliseCase {
    double altitude, azimuth;
    int altitudeStep, azimuthStep;
    double fieldScale;
    double expectedAltitude, expectedAzimuth, expectedFieldScale;
};

// The field is held between 0.01 and 2.0, so 2.5 comes back as 2.0 and 0.005 as 0.01.
TEST(Normalise, AppliesStepsAndLimits) {
    const NormaliseCase cases[] = {
        {90, 10, 0, 0, 0.4, 90, 10, 0.4},      // the zenith itself stays
        {89, 10, 2, 0, 0.4, 89, 10, 0.4},      // 91 backs off to 89
        {-89, 10, -2, 0, 0.4, -89, 10, 0.4},   // -91 backs off to -89
        {20, 359, 0, -5, 0.4, 20, 4, 0.4},     // the step is subtracted, then wrapped
        {20, -1, 0, 0, 0.4, 20, 359, 0.4},     // left negative by a tap search
        {20, 720, 0, 0, 0.4, 20, 360, 0.4},    // wrapped once only
        {20, 100, 0, 0, 2.5, 20, 100, 2.0},
        {20, 100, 0, 0, 0.005, 20, 100, 0.01},
    };
    TimeBase time = MidLatitudeTime();
    for (const NormaliseCase& c : cases) {
        SkyViewState state = MakeSkyViewState(240, 320);
        SetCentre(state, c.altitude, c.azimuth);
        state.altitudeStep = c.altitudeStep;
        state.azimuthStep = c.azimuthStep;
        state.fieldScale = c.fieldScale;
        // Set so that the check below shows Normalise drops the cached trigonometry.
        state.centreTrigValid = true;
        Normalise(state, time);
        EXPECT_DOUBLE_EQ(Value(state.centreAltitude), c.expectedAltitude) << c.altitude << " " << c.altitudeStep;
        EXPECT_DOUBLE_EQ(Value(state.centreAzimuth), c.expectedAzimuth) << c.azimuth << " " << c.azimuthStep;
        EXPECT_DOUBLE_EQ(state.fieldScale, c.expectedFieldScale);
        // Both steps are consumed, so a second Normalise would not apply them again.
        EXPECT_EQ(state.altitudeStep, 0);
        EXPECT_EQ(state.azimuthStep, 0);
        EXPECT_FALSE(state.centreTrigValid);
    }
}

TEST(Normalise, DerivesTheEquatorialCentre) {
    // Looking due south on the meridian: the centre's right ascension is the
    // sidereal time and its declination is altitude + latitude - 90.
    TimeBase time = MidLatitudeTime();
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 30.0, 180.0);
    Normalise(state, time);
    // The right ascension, in hours, equals the sidereal time of 6.0; the declination is 30 + 52 -
    // 90 = -8.
    EXPECT_NEAR(Value(state.centreRightAscension), 6.0, 1e-6);
    EXPECT_NEAR(Value(state.centreDeclination), 30.0 + 52.0 - 90.0, 1e-6);
}

// The sphere seen from far outside along the centre direction. x and y are the point's components
// across the view and depth is its cosine distance from the centre; x and y are scaled by s, depth
// is not.
TEST(Project, MatchesTheOrthographicViewFromOutside) {
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 25.0, 140.0);
    const double h0 = ToRadians(25.0), a0 = ToRadians(140.0), s = 300.0;
    const double points[][2] = {{25, 140}, {0, 0}, {60, 170}, {-10, 100}, {89, 300}, {10, 230}};
    for (const auto& p : points) {
        double h = ToRadians(p[0]), a = ToRadians(p[1]);
        ProjectedPoint point = Project(state, h, a, s);
        // A point at a larger azimuth than the centre gives a negative x here; ToScreen turns that
        // into a pixel right of centre, as the next test shows.
        EXPECT_NEAR(point.x, -std::cos(h) * std::sin(a - a0) * s, 1e-4 * s);
        EXPECT_NEAR(point.y, (std::sin(h) * std::cos(h0) - std::cos(h) * std::cos(a - a0) * std::sin(h0)) * s,
                    1e-4 * s);
        EXPECT_NEAR(point.depth, std::sin(h) * std::sin(h0) + std::cos(h) * std::cos(a - a0) * std::cos(h0), 1e-5);
    }
}

TEST(Project, DepthDecidesWhatIsInFront) {
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 0.0, 90.0);
    ProjectedPoint centre = Project(state, 0.0, ToRadians(90.0), 100.0);
    ProjectedPoint side = Project(state, 0.0, ToRadians(180.0), 100.0);
    ProjectedPoint behind = Project(state, 0.0, ToRadians(270.0), 100.0);
    // Depth is the cosine of the angle from the centre: 1 at the centre, 0 a quarter turn aside
    // and -1 behind. IsInFront needs it strictly positive.
    EXPECT_NEAR(centre.depth, 1.0, 1e-6);
    EXPECT_NEAR(side.depth, 0.0, 1e-6);
    EXPECT_NEAR(behind.depth, -1.0, 1e-6);
    EXPECT_TRUE(IsInFront(centre.depth));
    EXPECT_FALSE(IsInFront(0.0));
    EXPECT_FALSE(IsInFront(behind.depth));
    // Azimuth grows to the right, altitude upwards.
    ScreenPoint east = ToScreen(state, side.x, side.y);
    ProjectedPoint up = Project(state, ToRadians(10.0), ToRadians(90.0), 100.0);
    EXPECT_GT(east.x, state.halfWidth);
    EXPECT_LT(ToScreen(state, up.x, up.y).y, state.halfHeight);
}

TEST(ClipSegment, KeepsRejectsAndCuts) {
    SkyViewState state = MakeSkyViewState(240, 320);  // ±120 by ±160
    ClippedSegment inside = ClipSegment(state, {-10, -10, 50, 60});
    ASSERT_TRUE(inside.accepted);
    EXPECT_EQ(inside.segment.x2, 50);
    EXPECT_FALSE(ClipSegment(state, {-300, 200, 300, 170}).accepted);  // wholly above
    EXPECT_FALSE(ClipSegment(state, {130, -50, 500, 50}).accepted);    // wholly right

    ClippedSegment crossing = ClipSegment(state, {0, 0, 0, 400});
    ASSERT_TRUE(crossing.accepted);
    // The vertical line is cut where it leaves through the top edge, at y = 160.
    EXPECT_EQ(crossing.segment.y2, 160);

    // Through the top-right corner region: cut at both the right and top edges.
    ClippedSegment corner = ClipSegment(state, {-200, 100, 200, 200});
    ASSERT_TRUE(corner.accepted);
    // The slope is (200 - 100) / 400 = 0.25. At x = -120 the line is at 100 + 80 × 0.25 = 120, and
    // it reaches y = 160 at x = -200 + 60 / 0.25 = 40.
    EXPECT_EQ(corner.segment.x1, -120);
    EXPECT_EQ(corner.segment.y1, 120);
    EXPECT_EQ(corner.segment.y2, 160);
    EXPECT_EQ(corner.segment.x2, 40);
}

// Each target is projected, rounded to its nearest pixel and searched back. The search recentres
// on the point it finds and flags a render.
TEST(ScreenToSky, FindsTheTappedPointAgain) {
    TimeBase time = MidLatitudeTime();
    const double targets[][2] = {{20.0, 200.0}, {35.0, 170.0}, {5.0, 185.5}, {-3.0, 195.0}};
    for (const auto& target : targets) {
        SkyViewState state = MakeSkyViewState(240, 320);
        SetCentre(state, 20.0, 185.0);
        Normalise(state, time);
        double scale = PixelScale(state);
        ProjectedPoint point = Project(state, ToRadians(target[0]), ToRadians(target[1]), scale);
        ScreenPoint pixel = ToScreen(state, point.x, point.y);
        ASSERT_TRUE(ScreenToSky(state, static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))));
        // A pixel is about 0.2 degrees at this field; the search lands within a step of it.
        EXPECT_NEAR(Value(state.centreAltitude), target[0], 0.3);
        EXPECT_NEAR(Value(state.centreAzimuth), target[1], 0.3);
        EXPECT_TRUE(state.needsRender);
    }
}

TEST(ScreenToSky, NarrowFieldLandsWithinATenthOfADegree) {
    TimeBase time = MidLatitudeTime();
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 40.0, 100.0);
    state.fieldScale = 0.05;
    Normalise(state, time);
    ProjectedPoint point = Project(state, ToRadians(41.0), ToRadians(101.0), PixelScale(state));
    ScreenPoint pixel = ToScreen(state, point.x, point.y);
    // static_cast truncates the pixel toward zero rather than rounding, and the 0.1-degree
    // tolerance still covers that at this narrow field.
    ASSERT_TRUE(ScreenToSky(state, static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    EXPECT_NEAR(Value(state.centreAltitude), 41.0, 0.1);
    EXPECT_NEAR(Value(state.centreAzimuth), 101.0, 0.1);
}

TEST(ScreenToSky, LeavesTheCentreWhenNoHorizonPointIsInView) {
    TimeBase time = MidLatitudeTime();
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 90.0, 0.0);
    state.fieldScale = 0.1;  // the horizon lies far off screen
    Normalise(state, time);
    state.needsRender = false;
    // The search fails and leaves both the centre and the render flag as they were.
    EXPECT_FALSE(ScreenToSky(state, 120, 160));
    EXPECT_DOUBLE_EQ(Value(state.centreAltitude), 90.0);
    EXPECT_FALSE(state.needsRender);
}

TEST(ScaleField, StopsAtTheLimitsAndDoublesWithShift) {
    SkyViewState state = MakeSkyViewState(240, 320);
    state.fieldScale = 0.4;
    // Each call returns whether the field changed. 0.4 × 0.5 = 0.2, and Shift applies the factor
    // twice, so 0.2 × 2 × 2 = 0.8. At 0.01 a further halving is refused, and at 2.0 growth by 1.5
    // is refused.
    EXPECT_TRUE(ScaleField(state, 0.5, false));
    EXPECT_DOUBLE_EQ(state.fieldScale, 0.2);
    EXPECT_TRUE(ScaleField(state, 2.0, true));
    EXPECT_DOUBLE_EQ(state.fieldScale, 0.8);
    state.fieldScale = 0.01;
    EXPECT_FALSE(ScaleField(state, 0.5, false));
    EXPECT_TRUE(ScaleField(state, 2.0, false));
    state.fieldScale = 2.0;
    EXPECT_FALSE(ScaleField(state, 1.5, false));
}

TEST(MagnificationLabel, PresetsGiveTheirLabels) {
    // 0.4 is not a preset and labels as 0. A field between presets, such as 1.0, must still give a
    // finite label.
    const double cases[][2] = {{0.397, 1}, {0.318, 25}, {0.219, 50}, {0.1, 75}, {0.01, 100}, {0.4, 0}, {2.0, 291}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MagnificationLabel(c[0]), c[1]) << c[0];
    EXPECT_TRUE(std::isfinite(MagnificationLabel(1.0)));
}

}  // namespace
