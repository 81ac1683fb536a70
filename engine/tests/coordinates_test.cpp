/*
 * Tests for the coordinate and numeric helpers: flooring, angle normalisation, sexagesimal
 * splitting, conversion between equatorial and horizontal places, ecliptic to equatorial with
 * obliquity and nutation, Kepler's equation and the topocentric parallax correction.
 * TimeAtLatitude fills only the cached sine and cosine of latitude and the local sidereal time,
 * which are the fields these conversions are given here. Expected values are worked from simple
 * sky geometry, such as meridian transits, the equator rising due east and lower culmination, so
 * each check can be verified by hand.
 */
#include "engine/coordinates.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/kepler.h"
#include "engine/nutation.h"
#include "engine/numeric.h"

namespace {

TimeBase TimeAtLatitude(double latitude, double siderealHours) {
    TimeBase time;
    time.sinLatitude = std::sin(ToRadians(latitude));
    time.cosLatitude = std::cos(ToRadians(latitude));
    time.localSiderealTime = siderealHours;
    return time;
}

TEST(Numeric, FloorNormalizeAndSplit) {
    EXPECT_EQ(FloorValue(-2.0), -2.0);
    EXPECT_EQ(FloorValue(-2.5), -3.0);
    // Hours wrap into [0, 24): -1 gives 23 and 49.5 gives 49.5 - 48 = 1.5. A tiny negative must
    // not round up to exactly 24.
    EXPECT_DOUBLE_EQ(NormalizeHours(-1.0), 23.0);
    EXPECT_DOUBLE_EQ(NormalizeHours(49.5), 1.5);
    EXPECT_LT(NormalizeHours(-1e-17), 24.0);
    EXPECT_DOUBLE_EQ(NormalizeModulo(-90.0, 360.0), 270.0);
    EXPECT_NEAR(ReduceFullCircle(-1.0), kFullCircle - 1.0, 1e-12);

    struct Case { double value; int whole, minutes, seconds; };
    // Only the whole part carries the sign: -1.5 splits as -1, 30, 0, while -0.25 has no whole
    // part and reads 0, 15, 0. Seconds are truncated: 12.2583333 h is 12 h 15 min 29.99 s, giving
    // 29.
    for (Case c : {Case{-1.5, -1, 30, 0}, Case{12.2583333, 12, 15, 29}, Case{0.0, 0, 0, 0},
                   Case{-0.25, 0, 15, 0}, Case{23.9999, 23, 59, 59}}) {
        Sexagesimal s = SplitSexagesimal(c.value);
        EXPECT_EQ(s.whole, c.whole) << c.value;
        EXPECT_EQ(s.minutes, c.minutes) << c.value;
        EXPECT_EQ(s.seconds, c.seconds) << c.value;
    }
}

TEST(EquatorialToHorizontal, DirectionsAndZenith) {
    TimeBase time = TimeAtLatitude(50.0, 6.0);
    // On the meridian south of the zenith: azimuth π.
    Horizontal south = EquatorialToHorizontal(time, 6.0, 20.0);
    EXPECT_NEAR(south.azimuth, kHalfCircle, 1e-6);
    EXPECT_NEAR(ToDegrees(south.altitude), 60.0, 1e-6);
    // Positive hour angle (west of the meridian): azimuth beyond π.
    Horizontal west = EquatorialToHorizontal(time, 3.0, 0.0);
    EXPECT_GT(west.azimuth, kHalfCircle);
    Horizontal east = EquatorialToHorizontal(time, 9.0, 0.0);
    EXPECT_LT(east.azimuth, kHalfCircle);
    // The celestial equator crosses the horizon due east at hour angle -6h.
    Horizontal rising = EquatorialToHorizontal(time, 12.0, 0.0);
    EXPECT_NEAR(ToDegrees(rising.azimuth), 90.0, 1e-6);
    EXPECT_NEAR(rising.altitude, 0.0, 1e-9);
    // Below the pole, north.
    Horizontal north = EquatorialToHorizontal(time, 18.0, 60.0);
    EXPECT_NEAR(std::fmod(north.azimuth, kFullCircle), 0.0, 1e-6);
    EXPECT_NEAR(ToDegrees(north.altitude), 20.0, 1e-6);
}

TEST(HorizontalToEquatorial, InvertsAndHandlesTheMeridian) {
    for (double latitude : {-89.0, -33.9, 0.0, 51.5, 78.2}) {
        TimeBase time = TimeAtLatitude(latitude, 13.25);
        for (double ra : {0.5, 7.0, 13.0, 19.9}) {
            for (double dec : {-60.0, -5.0, 0.0, 35.0, 80.0}) {
                Horizontal h = EquatorialToHorizontal(time, ra, dec);
                EquatorialHours back = HorizontalToEquatorial(time, h.azimuth, h.altitude);
                EXPECT_NEAR(back.declination, dec, 1e-6);
                // remainder maps the difference into [-12, 12] hours, so 23.99 and 0.01 count as
                // close.
                double dra = std::remainder(back.rightAscension - ra, 24.0);
                if (std::abs(dec) < 89.0) {
                    EXPECT_NEAR(dra, 0.0, 1e-5) << latitude << " " << ra << " " << dec;
                }
            }
        }
        // A point on the meridian gives an hour angle of exactly 0 or 12 hours.
        EquatorialHours onMeridian = HorizontalToEquatorial(time, 0.0, ToRadians(10.0));
        EXPECT_FALSE(std::isnan(onMeridian.rightAscension));
        double hourAngle = NormalizeHours(13.25 - onMeridian.rightAscension);
        // NormalizeHours returns [0, 24), so only an hour angle of 0 or 12 is accepted.
        EXPECT_TRUE(std::abs(hourAngle) < 1e-6 || std::abs(hourAngle - 12.0) < 1e-6) << hourAngle;
        onMeridian = HorizontalToEquatorial(time, kHalfCircle, ToRadians(30.0));
        EXPECT_FALSE(std::isnan(onMeridian.rightAscension));
    }
}

TEST(EclipticToEquatorial, EquinoxSolsticeAndObliquity) {
    TimeBase time;
    time.centuries = 1.0;  // J2000.0
    // Only centuries is set on this time base. The checks below read the nutation in obliquity and
    // longitude from it after this call, in arcseconds (times 3600).
    double epsilon = Obliquity(time);
    // Mean obliquity 23.4392911 plus nutation (Δε about -0.00155 on that date).
    EXPECT_NEAR(epsilon - time.nutationObliquity, 23.4392917, 1e-6);
    EXPECT_NEAR(time.nutationObliquity * 3600.0, -5.6, 0.3);
    EXPECT_NEAR(time.nutationLongitude * 3600.0, -13.9, 0.5);
    // Longitude π/2 on the ecliptic is the solstice point: right ascension 90 degrees and
    // declination equal to the obliquity. Longitude π gives right ascension 180, and the ecliptic
    // pole lies at declination 90 - ε.
    EquatorialRadians solstice = EclipticToEquatorial(time, kHalfCircle / 2, 0.0);
    EXPECT_NEAR(ToDegrees(solstice.rightAscension), 90.0, 1e-6);
    EXPECT_NEAR(ToDegrees(solstice.declination), epsilon, 1e-6);
    EquatorialRadians autumn = EclipticToEquatorial(time, kHalfCircle, 0.0);
    EXPECT_NEAR(ToDegrees(autumn.rightAscension), 180.0, 1e-6);
    EquatorialRadians pole = EclipticToEquatorial(time, 0.3, kHalfCircle / 2);
    EXPECT_NEAR(ToDegrees(pole.declination), 90.0 - epsilon, 1e-4);
    // A small negative longitude must still come out within [0, 2π).
    EquatorialRadians nearZero = EclipticToEquatorial(time, -0.1, 0.0);
    EXPECT_GE(nearZero.rightAscension, 0.0);
    EXPECT_LT(nearZero.rightAscension, kFullCircle);
}

TEST(SolveKepler, SatisfiesKeplersEquation) {
    // Eccentricities run from a circle to 0.9, and mean anomalies go outside [0, 2π), including -1
    // and 20 rad. The residual E - e sin E - M is therefore compared modulo a full circle.
    for (double e : {0.0, 0.0167, 0.2056, 0.25515, 0.9}) {
        for (double m : {-1.0, 0.0, 0.5, 3.0, 6.0, 20.0}) {
            double bigE = 0.0;
            double nu = SolveKepler(m, e, bigE);
            EXPECT_NEAR(std::remainder(bigE - e * std::sin(bigE) - m, kFullCircle), 0.0, 1e-6);
            // The true anomaly is checked through tan(ν/2) = √((1+e)/(1−e)) tan(E/2). The
            // tolerance grows with the tangent so large values near E = π are judged relatively.
            double tanHalf = std::sqrt((1 + e) / (1 - e)) * std::tan(bigE / 2);
            EXPECT_NEAR(std::tan(nu / 2), tanHalf, 1e-9 * (1 + std::abs(tanHalf)));
        }
    }
    double bigE = 0.0;
    // A NaN mean anomaly must end the iteration and come back as NaN.
    EXPECT_TRUE(std::isnan(SolveKepler(std::nan(""), 0.1, bigE)));  // terminates
}

TEST(TopocentricCorrection, ShiftsTowardsTheHorizon) {
    const double parallax = ToRadians(0.95);
    // On the meridian the hour angle does not change and the body drops southwards at northern latitudes.
    TopocentricPlace meridian = TopocentricCorrection(0.0, 0.0, parallax, 45.0, 10.0);
    EXPECT_NEAR(meridian.angle, 0.0, 1e-12);
    EXPECT_NEAR(ToDegrees(meridian.declination), -0.95 * std::sin(ToRadians(45.0)), 0.02);
    // West of the meridian the hour angle grows.
    TopocentricPlace west = TopocentricCorrection(1.0, 0.2, parallax, 45.0, 10.0);
    EXPECT_GT(west.angle, 1.0);
    // The hour angle grows, but by less than 1.5 parallaxes.
    EXPECT_LT(west.angle - 1.0, parallax * 1.5);
    // At the pole nothing breaks.
    TopocentricPlace pole = TopocentricCorrection(2.0, 0.3, parallax, 90.0, 10.0);
    EXPECT_FALSE(std::isnan(pole.angle));
    EXPECT_FALSE(std::isnan(pole.declination));
}

}  // namespace
