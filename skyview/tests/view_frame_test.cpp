#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "skyview/layer_support.h"
#include "skyview/view_frame.h"
#include "skyview/view_operations.h"

namespace {

struct Disagreement {
    double pixels = 0.0;  // the larger of x and y
    double depth = 0.0;
};

Disagreement Between(const ProjectedPoint& a, const ProjectedPoint& b) {
    return {std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), std::abs(a.depth - b.depth)};
}

// Layers place points through the view frame and go to Project only near a decision's
// edge, trusting the two to agree within FrameAgreementPx. Places of the sky turned to
// the horizon as the layers turn them, each projected both ways from a centre near it
// (on the screen at every field), including at the zenith and the poles where the
// altitude and azimuth are least well conditioned; the direction and its altitude and
// azimuth in double precision (grid lines) and kept as floats (stars, figures). Where
// the frame answers for a line's end, its pixel and side are Project's.
TEST(ViewFrame, AgreesWithProjectWithinItsStatedMargin) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double fieldScales[] = {2.0, 0.6, 0.1, 0.02, 0.01};
    const double extremeDeclinations[] = {90.0, -90.0, 89.99999, 0.0};
    double worstShare = 0.0;
    int lineEndsDeclined = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const double fieldScale = fieldScales[trial % 5];
        const double siderealTime = kFullCircle * unit(random), latitude = ToRadians(180.0 * unit(random) - 90.0);
        const SkyTurn turn{std::sin(siderealTime), std::cos(siderealTime), std::sin(latitude), std::cos(latitude)};
        const double declination =
            trial % 10 == 0 ? extremeDeclinations[trial / 10 % 4] : ToDegrees(std::asin(2.0 * unit(random) - 1.0));
        const FixedPlaceInSky sky = FixedPlaceInSkyOf(turn, FixedPlaceTrigOf(24.0 * unit(random), declination));

        SkyViewState state = MakeSkyViewState(240, 320);
        SetFieldScale(state, fieldScale);
        const double reach = ToDegrees(fieldScale);  // about the half width of the screen, degrees
        SetCentre(state, std::clamp(ToDegrees(sky.position.altitude) + reach * (2.0 * unit(random) - 1.0), -90.0, 90.0),
                  std::fmod(ToDegrees(sky.position.azimuth) + reach * (2.0 * unit(random) - 1.0) + 360.0, 360.0));
        const double scale = PixelScale(state);
        const ViewFrame frame = ViewFrameOf(state, scale);
        const double margin = FrameAgreementPx(scale);

        const ProjectedPoint exact = Project(state, sky.position.altitude, sky.position.azimuth, scale);
        const ProjectedPoint near = frame.Project({sky.north, sky.east, sky.up});
        const ProjectedPoint exactOfFloats = Project(state, static_cast<float>(sky.position.altitude),
                                                     static_cast<float>(sky.position.azimuth), scale);
        const SkyVector floats{static_cast<float>(sky.north), static_cast<float>(sky.east), static_cast<float>(sky.up)};
        const ProjectedPoint nearOfFloats = frame.Project(floats);
        const struct {
            SkyVector direction;
            ProjectedPoint exact;
        } lineEnds[] = {{{sky.north, sky.east, sky.up}, exact}, {floats, exactOfFloats}};
        for (const auto& end : lineEnds) {
            const std::optional<ProjectedPoint> through = LineEndThroughFrame(frame, end.direction, margin);
            if (!through) {
                ++lineEndsDeclined;
                continue;
            }
            ASSERT_EQ(CentredX(*through), CentredX(end.exact)) << "trial " << trial;
            ASSERT_EQ(CentredY(*through), CentredY(end.exact)) << "trial " << trial;
            ASSERT_EQ(through->depth >= 0.0, end.exact.depth >= 0.0) << "trial " << trial;
        }
        for (const Disagreement d : {Between(exact, near), Between(exactOfFloats, nearOfFloats)}) {
            ASSERT_LE(d.pixels, margin) << "field " << fieldScale << ", trial " << trial;
            ASSERT_LE(d.depth, kFrameDepthAgreement) << "field " << fieldScale << ", trial " << trial;
            worstShare = std::max(worstShare, d.pixels / margin);
        }
    }
    // The margin is no wild overestimate either: the roundings it allows for do show.
    EXPECT_GT(worstShare, 0.01) << worstShare;
    // Ends near a pixel edge are left to Project: a few in a hundred, most at the narrowest field.
    EXPECT_GT(lineEndsDeclined, 0);
    EXPECT_LT(lineEndsDeclined, 4000);
}

TEST(ViewFrame, DistanceToTheNearestWholeNumber) {
    const struct {
        double v, distance;
    } cases[] = {{3.0, 0.0}, {3.25, 0.25}, {3.75, 0.25}, {-3.25, 0.25}, {-3.75, 0.25}, {-0.1, 0.1}, {0.5, 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(DistanceToWhole(c.v), c.distance) << c.v;
}

}  // namespace
