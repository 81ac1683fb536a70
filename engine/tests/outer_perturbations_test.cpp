/*
 * Tests the periodic corrections for the four outer planets (ids 4 to 7). ComputeArguments turns a
 * time T, in centuries from the epoch, into the angles J1 and up that the series read.
 * OuterPlanetCorrections takes a body id, the result of OuterPlanetSeriesAt(T) and an
 * eccentricity, and returns a PlanetCorrections record of seven deltas. The tests cover the
 * reduction of the arguments into [0, 2π), which ids get nothing, the long-run mean of the radius,
 * the circular orbit, and a hand evaluation of each table's largest terms read back through small
 * extractor functions. They also check that a SeriesGroup sharing sines and cosines gives
 * bit-identical sums to SumTerms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/outer_perturbation_series.h"
#include "engine/outer_perturbation_tables.h"
#include "engine/planet_corrections.h"

namespace {

// 2π and π/180 are written out so that the test's expected values do not depend on the engine's
// own constants.
constexpr double kFullCircle = 6.283185307;
constexpr double kRadiansPerDegree = 0.017453292519942;
constexpr int kJupiter = 4, kSaturn = 5, kUranus = 6, kNeptune = 7;

// ------------------------------------------------------ auxiliary arguments

TEST(OuterPlanetArguments, AtTheEpochEqualTheirConstants) {
    // At T = 0 each argument is just its constant, already inside [0, 2π), so no reduction shows.
    // j[1] is the T/5 + 0.1 line, which is 0.1 there.
    const auto a = outer_series::ComputeArguments(0.0);
    EXPECT_DOUBLE_EQ(a.j[1], 0.1);
    EXPECT_DOUBLE_EQ(a.j[2], 4.14473);
    EXPECT_DOUBLE_EQ(a.j[3], 4.641118);
    EXPECT_DOUBLE_EQ(a.j[4], 4.250177);
    EXPECT_DOUBLE_EQ(a.j[8], 1.46205);
}

// Reduction written the other way round (x - circle * floor(x / circle)).
double Reduced(double x) { return x - kFullCircle * std::floor(x / kFullCircle); }

TEST(OuterPlanetArguments, StayInTheCircleBeforeNineteenHundred) {
    struct Line {
        int index;
        double atEpoch, perCentury;
    };
    const Line lines[] = {
        {2, 4.14473, 52.9691}, {3, 4.641118, 21.32991}, {4, 4.250177, 7.478172}, {8, 1.46205, 3.81337}};
    // Just before J8 crosses zero its line is a few 1e-16 below it, where a
    // plain "add a circle" rounds up to the full circle itself.
    const double justBeforeJ8Zero = std::nextafter(-1.46205 / 3.81337, -1.0);
    // -1e-9 puts every line just below its epoch value. -250 drives the fastest line to about
    // -13238 radians, over two thousand turns, so the reduction is tested far from zero.
    const double times[] = {-1e-9, justBeforeJ8Zero, -0.5, -1.0, -7.3, -250.0};
    for (double T : times) {
        const auto a = outer_series::ComputeArguments(T);
        for (const Line& l : lines) {
            SCOPED_TRACE(testing::Message() << "T " << T << " J" << l.index);
            const double j = a.j[l.index];
            EXPECT_GE(j, 0.0);
            EXPECT_LT(j, kFullCircle);
            // Builds the expected value independently from the same constants and slope. The
            // constants match the Hand lines further down.
            const double expected = Reduced(l.atEpoch + l.perCentury * T);
            // Both forms may land on either side of a whole turn near zero.
            const double diff = std::remainder(j - expected, kFullCircle);
            // std::remainder maps the difference into [-π, π]. So a j just under 2π, compared with
            // an expected value just above 0, gives a tiny difference rather than a whole circle.
            EXPECT_NEAR(diff, 0.0, 1e-9);
        }
    }
}

// ------------------------------------------------------- bodies without series

TEST(OuterPlanetCorrections, OtherBodiesGetNothing) {
    // Ids 0 to 3 and ids 8 and above, including a negative id and ids past Neptune, must leave all
    // seven deltas exactly zero.
    for (int id : {-1, 0, 1, 2, 3, 8, 9, 10}) {
        SCOPED_TRACE(id);
        const PlanetCorrections c = OuterPlanetCorrections(id, OuterPlanetSeriesAt(0.87), 0.05);
        EXPECT_EQ(c.dl, 0.0);
        EXPECT_EQ(c.dr, 0.0);
        EXPECT_EQ(c.dv, 0.0);
        EXPECT_EQ(c.de, 0.0);
        EXPECT_EQ(c.dM, 0.0);
        EXPECT_EQ(c.da, 0.0);
        EXPECT_EQ(c.db, 0.0);
    }
}

TEST(OuterPlanetCorrections, JupiterAndSaturnLeaveLongitudeAndRadiusAlone) {
    for (int id : {kJupiter, kSaturn}) {
        const PlanetCorrections c = OuterPlanetCorrections(id, OuterPlanetSeriesAt(-0.31), 0.05);
        EXPECT_EQ(c.dl, 0.0);
        EXPECT_EQ(c.dr, 0.0);
        // A nonzero orbit-longitude delta shows the series were applied for the body, so the zeros
        // above come from the body having no such tables.
        EXPECT_NE(c.dv, 0.0);
    }
    EXPECT_EQ(OuterPlanetCorrections(kJupiter, OuterPlanetSeriesAt(-0.31), 0.05).db, 0.0);
    // Saturn has a latitude table (kSaturnLatitude appears below) while Jupiter has none, so only
    // Saturn's db moves.
    EXPECT_NE(OuterPlanetCorrections(kSaturn, OuterPlanetSeriesAt(-0.31), 0.05).db, 0.0);
}

// Over twenty centuries every periodic term of the radius averages out,
// leaving the constant offset of the radius vector.
TEST(OuterPlanetCorrections, UranusAndNeptuneRadiusKeepsItsConstantOffset) {
    struct Case {
        int bodyId;
        double constantAu;
    };
    // The constants are the fixed terms of the radius series: -25948e-6 AU for Uranus and
    // -40596e-6 AU for Neptune, as in UranusRadius and NeptuneRadius below.
    for (const Case& k : {Case{kUranus, -0.025948}, Case{kNeptune, -0.040596}}) {
        SCOPED_TRACE(k.bodyId);
        constexpr int kSamples = 20001;
        double sum = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            // Samples run from T = -10 to T = 10 inclusive, 0.001 century apart. For example, i =
            // 10000 gives T = 0.
            const double T = -10.0 + 20.0 * i / (kSamples - 1);
            sum += OuterPlanetCorrections(k.bodyId, OuterPlanetSeriesAt(T), 0.05).dr;
        }
        // The 3e-4 AU tolerance bounds what the periodic terms still leave over a finite
        // twenty-century span.
        EXPECT_NEAR(sum / kSamples, k.constantAu, 3e-4);
    }
}

// YDegrees reads Y as (dv - dM) times the eccentricity. With e = 0 the test requires dM to be
// finite and equal to dv, so no Y contribution reaches it.
TEST(OuterPlanetCorrections, CircularOrbitGivesFiniteMeanAnomaly) {
    const PlanetCorrections c = OuterPlanetCorrections(kNeptune, OuterPlanetSeriesAt(0.4), 0.0);
    EXPECT_TRUE(std::isfinite(c.dM));
    EXPECT_EQ(c.dM, c.dv);
}

// ------------------------------------------------ the largest terms by hand

// The arguments as plain unreduced lines; reduction does not change a sine.
struct Hand {
    // Each member is an argument as an unreduced straight line in T. A sine or cosine of it equals
    // that of the reduced angle, so the hand sums need no reduction.
    explicit Hand(double T)
        : j1(T / 5 + 0.1),
          jupiter(4.14473 + 52.9691 * T),
          saturn(4.641118 + 21.32991 * T),
          uranus(4.250177 + 7.478172 * T),
          neptune(1.46205 + 3.81337 * T) {}
    double j1, jupiter, saturn, uranus, neptune;
    double GreatInequality() const { return 5 * saturn - 2 * jupiter; }  // J5
    double JupiterSaturn() const { return saturn - jupiter; }            // J7
    double NeptuneUranus() const { return 2 * neptune - uranus; }        // J9
    double NeptuneLessUranus() const { return neptune - uranus; }        // J10
    double UranusSaturn() const { return uranus - saturn; }              // J11
};

using std::cos;
using std::sin;

// Each returns the sum of the named largest terms in the table's own unit
// (degrees, AU or pure number, scale applied).
double JupiterOrbitLongitude(double T) {
    const Hand h(T);
    // j1 enters only through the amplitudes. At T = 0, j1 = 0.1 and the first amplitude is
    // 0.331364 - 0.0010281 - 0.0000469 ≈ 0.330289 degrees.
    return (0.331364 - 0.010281 * h.j1 - 0.004692 * h.j1 * h.j1) * sin(h.GreatInequality()) +
           (-0.035681 - 0.001208 * h.j1) * sin(h.JupiterSaturn()) * cos(h.saturn) +
           (-0.033839 - 0.001125 * h.j1) * cos(h.JupiterSaturn()) * sin(h.saturn);
}
double JupiterY(double T) {
    const Hand h(T);
    return 0.037761 * sin(h.JupiterSaturn()) * cos(h.saturn) +
           0.034036 * cos(h.JupiterSaturn()) * sin(h.saturn) +
           (-0.020428 - 0.000675 * h.j1 + 0.000197 * h.j1 * h.j1) * cos(h.GreatInequality());
}
double JupiterEccentricity(double T) {
    const Hand h(T);
    // The integer coefficients are in units of 1e-7, so the result is the eccentricity change as a
    // pure number.
    return 1e-7 * (-6764 * sin(h.JupiterSaturn()) * sin(h.saturn) +
                   6074 * cos(h.saturn) * cos(h.JupiterSaturn()) +
                   (3606 + 130 * h.j1 - 43 * h.j1 * h.j1) * sin(h.GreatInequality()));
}
double SaturnOrbitLongitude(double T) {
    const Hand h(T);
    return (-0.814181 + 0.01815 * h.j1 - 0.016714 * h.j1 * h.j1) * sin(h.GreatInequality()) -
           0.148811 * sin(h.JupiterSaturn()) +
           (0.085581 + 0.002494 * h.j1) * sin(h.JupiterSaturn()) * cos(h.saturn);
}
double SaturnSemiMajorAxis(double T) {
    const Hand h(T);
    // The integer coefficients are in units of 1e-6 AU.
    return 1e-6 * (33629 * cos(h.JupiterSaturn()) - 3081 * cos(2 * h.JupiterSaturn()) +
                   2933 * cos(h.GreatInequality()));
}
double SaturnY(double T) {
    const Hand h(T);
    return -0.150383 * cos(h.JupiterSaturn()) * cos(h.saturn) +
           (0.077108 + 0.007186 * h.j1 - 0.001533 * h.j1 * h.j1) * sin(h.GreatInequality()) -
           0.075825 * sin(h.JupiterSaturn()) * sin(h.saturn);
}
double UranusLongitude(double T) {
    const Hand h(T);
    return (-0.038581 + 0.002031 * h.j1 - 0.00191 * h.j1 * h.j1) * cos(2 * h.uranus - h.saturn) +
           (0.034964 - 0.001038 * h.j1 + 0.000868 * h.j1 * h.j1) * cos(3 * h.uranus - h.saturn) -
           0.014808 * sin(h.uranus - h.jupiter);
}
double UranusRadius(double T) {
    const Hand h(T);
    return 1e-6 * (-25948 + 5795 * cos(h.uranus) * sin(h.UranusSaturn()) +
                   5702 * sin(h.uranus) * cos(h.UranusSaturn()));
}
double UranusOrbitLongitude(double T) {
    const Hand h(T);
    return (0.864319 - 0.001583 * h.j1) * sin(h.NeptuneUranus()) +
           (0.082222 - 0.006833 * h.j1) * cos(h.NeptuneUranus()) + 0.036017 * sin(2 * h.NeptuneUranus());
}
double NeptuneLongitude(double T) {
    const Hand h(T);
    return -0.009556 * sin(h.neptune - h.jupiter) - 0.005178 * sin(h.neptune - h.saturn) -
           0.002972 * cos(2 * h.NeptuneLessUranus()) * sin(h.neptune);
}
double NeptuneRadius(double T) {
    const Hand h(T);
    return 1e-6 * (-40596 + 4992 * cos(h.neptune - h.jupiter) + 2744 * cos(h.neptune - h.saturn));
}
// Complete series (nothing omitted).
double UranusEccentricity(double T) {
    const Hand h(T);
    return 1e-7 * ((-3349 + 163 * h.j1) * sin(h.NeptuneUranus()) + 20981 * cos(h.NeptuneUranus()) +
                   1311 * cos(2 * h.NeptuneUranus()));
}
// A single-term series, so one argument from Hand is enough.
double UranusSemiMajorAxis(double T) { return -0.003825 * cos(Hand(T).NeptuneUranus()); }
double NeptuneOrbitLongitude(double T) {
    const Hand h(T);
    return (-0.589833 + 0.001089 * h.j1) * sin(h.NeptuneUranus()) +
           (-0.056094 + 0.004658 * h.j1) * cos(h.NeptuneUranus()) - 0.024286 * sin(2 * h.NeptuneUranus());
}
double NeptuneLatitude(double T) {
    const Hand h(T);
    return 0.000336 * cos(2 * h.NeptuneLessUranus()) * sin(h.neptune) +
           0.000364 * sin(2 * h.NeptuneLessUranus()) * cos(h.neptune);
}

// The eccentricity handed in; Y is read back from the mean-anomaly correction.
constexpr double kEccentricity = 0.05;

// Results brought back to the tables' units.
double OrbitLongitudeDegrees(const PlanetCorrections& c) { return c.dv / kRadiansPerDegree; }
double LatitudeDegrees(const PlanetCorrections& c) { return c.db / kRadiansPerDegree; }
// Y is recovered as (dv - dM) times the eccentricity, then turned to degrees. For example, a
// difference of 0.01 rad times 0.05 is 0.0005 rad, about 0.0286 degrees.
double YDegrees(const PlanetCorrections& c) { return (c.dv - c.dM) * kEccentricity / kRadiansPerDegree; }
double Longitude(const PlanetCorrections& c) { return c.dl; }
double Radius(const PlanetCorrections& c) { return c.dr; }
double Eccentricity(const PlanetCorrections& c) { return c.de; }
double SemiMajorAxis(const PlanetCorrections& c) { return c.da; }

// One row of the hand check: the body and time, how to compute the hand sum, and how to read the
// matching number out of the correction record.
struct HandCase {
    const char* name;
    int bodyId;
    double T;
    // Hand sum in the table's own unit, for example JupiterOrbitLongitude.
    double (*hand)(double T);
    // Extractor that brings the engine's result to the same unit, for example
    // OrbitLongitudeDegrees.
    double (*actual)(const PlanetCorrections&);
    // What the omitted smaller terms add at this T (with margin); well below
    // twice the smallest term kept, so a wrong sign or multiple shows.
    double tolerance;
};

// Each quantity is checked at two times. The rows from "Uranus e" on use 1e-9, because their hand
// sums are the complete series and only rounding separates the two results.
const HandCase kHandCases[] = {
    {"Jupiter v", kJupiter, 0.55, JupiterOrbitLongitude, OrbitLongitudeDegrees, 1e-4},
    {"Jupiter v", kJupiter, -0.46, JupiterOrbitLongitude, OrbitLongitudeDegrees, 6e-4},
    {"Jupiter Y", kJupiter, -1.29, JupiterY, YDegrees, 4e-5},
    {"Jupiter Y", kJupiter, 1.6, JupiterY, YDegrees, 4e-5},
    {"Jupiter e", kJupiter, -0.47, JupiterEccentricity, Eccentricity, 2e-6},
    {"Jupiter e", kJupiter, -1.0, JupiterEccentricity, Eccentricity, 6e-6},
    {"Saturn v", kSaturn, 0.36, SaturnOrbitLongitude, OrbitLongitudeDegrees, 2e-4},
    {"Saturn v", kSaturn, -0.23, SaturnOrbitLongitude, OrbitLongitudeDegrees, 3e-3},
    {"Saturn a", kSaturn, -1.66, SaturnSemiMajorAxis, SemiMajorAxis, 3e-6},
    {"Saturn a", kSaturn, 1.6, SaturnSemiMajorAxis, SemiMajorAxis, 5e-5},
    {"Saturn Y", kSaturn, 1.63, SaturnY, YDegrees, 3e-5},
    {"Saturn Y", kSaturn, -1.94, SaturnY, YDegrees, 6e-4},
    {"Uranus l", kUranus, -1.47, UranusLongitude, Longitude, 4e-5},
    {"Uranus l", kUranus, 1.64, UranusLongitude, Longitude, 1.1e-4},
    {"Uranus r", kUranus, -1.13, UranusRadius, Radius, 2e-5},
    {"Uranus r", kUranus, 1.84, UranusRadius, Radius, 8e-5},
    {"Uranus v", kUranus, 0.57, UranusOrbitLongitude, OrbitLongitudeDegrees, 2e-5},
    {"Uranus v", kUranus, 1.07, UranusOrbitLongitude, OrbitLongitudeDegrees, 3e-3},
    {"Neptune l", kNeptune, -0.27, NeptuneLongitude, Longitude, 1e-6},
    {"Neptune l", kNeptune, 1.38, NeptuneLongitude, Longitude, 1e-6},
    {"Neptune r", kNeptune, 1.28, NeptuneRadius, Radius, 5e-5},
    {"Neptune r", kNeptune, -1.09, NeptuneRadius, Radius, 1.2e-4},
    {"Uranus e", kUranus, 0.8, UranusEccentricity, Eccentricity, 1e-9},
    {"Uranus e", kUranus, -1.5, UranusEccentricity, Eccentricity, 1e-9},
    {"Uranus a", kUranus, 0.8, UranusSemiMajorAxis, SemiMajorAxis, 1e-9},
    {"Uranus a", kUranus, -1.5, UranusSemiMajorAxis, SemiMajorAxis, 1e-9},
    {"Neptune v", kNeptune, 0.8, NeptuneOrbitLongitude, OrbitLongitudeDegrees, 1e-9},
    {"Neptune v", kNeptune, -1.5, NeptuneOrbitLongitude, OrbitLongitudeDegrees, 1e-9},
    {"Neptune b", kNeptune, 0.8, NeptuneLatitude, LatitudeDegrees, 1e-9},
    {"Neptune b", kNeptune, -1.5, NeptuneLatitude, LatitudeDegrees, 1e-9},
};

TEST(OuterPlanetCorrections, LargestTermsMatchAHandComputation) {
    for (const HandCase& k : kHandCases) {
        SCOPED_TRACE(testing::Message() << k.name << " at T " << k.T);
        // Every row uses the same eccentricity, 0.05, that YDegrees multiplies by, so Y is read
        // back consistently.
        const PlanetCorrections c = OuterPlanetCorrections(k.bodyId, OuterPlanetSeriesAt(k.T), kEccentricity);
        EXPECT_NEAR(k.actual(c), k.hand(k.T), k.tolerance);
    }
}

// A group shares the sines and cosines of its series' terms; each sum must still be
// the very number the terms give one by one, for every table and every slot.
TEST(OuterSeriesGroup, SumsAreTheTermByTermSums) {
    using namespace outer_series;
    // The spans are listed in the slot order that the group's Sums returns its totals.
    const std::span<const Term> saturn[] = {kSaturnOrbitLongitude, kSaturnEccentricity, kSaturnMeanAnomalyY,
                                            kSaturnSemiMajorAxis, kSaturnLatitude};
    const std::span<const Term> others[] = {kJupiterOrbitLongitude, kJupiterEccentricity, kUranusLongitude,
                                            kUranusRadius, kUranusLatitude, kNeptuneLongitude,
                                            kNeptuneRadius, kNeptuneLatitude};
    // A group built from one planet's five tables; Sums(args) gives one total per table, in
    // construction order.
    const SeriesGroup saturnGroup({saturn[0], saturn[1], saturn[2], saturn[3], saturn[4]});
    // Three planets' tables in one group: the factors of one must not stand in for another's.
    const SeriesGroup mixedGroup({others[0], others[1], others[2], others[3], others[4], others[5], others[6],
                                  others[7]});
    for (double T : {-7.3, -1.0, 0.0, 0.26, 1.2, 3.9}) {
        SCOPED_TRACE(testing::Message() << "T " << T);
        const Arguments args = ComputeArguments(T);
        const auto saturnSums = saturnGroup.Sums(args);
        // EXPECT_EQ, not EXPECT_NEAR: sharing the sine and cosine factors must reproduce SumTerms
        // bit for bit.
        for (std::size_t i = 0; i < std::size(saturn); ++i) EXPECT_EQ(saturnSums[i], SumTerms(saturn[i], args)) << i;
        const auto mixedSums = mixedGroup.Sums(args);
        for (std::size_t i = 0; i < std::size(others); ++i) EXPECT_EQ(mixedSums[i], SumTerms(others[i], args)) << i;
    }
}

}  // namespace
