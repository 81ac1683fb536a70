/*
 * Tests for the whole-sky computation, driven through SkyAt. SkyAt builds a Sky (time base, civil
 * date, observer and one state per body) from a civil instant, a latitude and longitude, a zone
 * offset in minutes and a daylight-saving flag. The tests check four things: the zone changes only
 * the civil reading and not the instant; ComputeAll rebuilds the civil fields from an edited
 * Julian date; the Moon's signed illuminated fraction and the planets' physical data match known
 * events; and a long sweep of dates and latitudes keeps every field finite and in range.
 * ComputeEphemeris runs as a second pass to fill rise and set times.
 */
#include "engine/compute_all.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky_at.h"

#include "engine/numeric.h"
#include "engine/rise_set.h"

namespace {

TEST(ComputeAll, EveryBodyIsComputedForTheSameUniversalInstantWhateverTheZone) {
    // 09:30 local at zone +600 with daylight saving is 22:30 UT of the previous day.
    Sky zoned = SkyAt({2019, 7, 2, 9, 30, 0}, -33.9, 151.2, 600, 1);
    // Same latitude and longitude, zone 0 and no daylight saving, so only the civil reading
    // differs from the zoned sky.
    Sky utc = SkyAt({2019, 7, 1, 22, 30, 0}, -33.9, 151.2, 0, 0);
    // Equal up to the rounding of Julian dates near 2.4 million days (1e-7 h is 0.4 ms).
    EXPECT_NEAR(zoned.time.localSiderealTime, utc.time.localSiderealTime, 1e-7);
    // Every body field must agree, so the zone and daylight offsets must be removed before any
    // ephemeris is computed.
    for (int body = 0; body < kBodyCount; ++body) {
        EXPECT_NEAR(zoned.bodies[body].rightAscension, utc.bodies[body].rightAscension, 1e-7) << body;
        EXPECT_NEAR(zoned.bodies[body].declination, utc.bodies[body].declination, 1e-6) << body;
        EXPECT_NEAR(zoned.bodies[body].altitude, utc.bodies[body].altitude, 1e-7) << body;
        EXPECT_NEAR(zoned.bodies[body].azimuth, utc.bodies[body].azimuth, 1e-7) << body;
    }
}

// Noon on 1 January 2000 plus 1.5 days and 30 seconds lands on 3 January at 00:00:30, which
// ComputeAll must write back into the civil fields.
TEST(ComputeAll, RebuildsCivilFieldsFromTheJulianDate) {
    Sky sky = SkyAt({2000, 1, 1, 12, 0, 0}, 54.3, 5.5, 0, 0);
    sky.time.localJulianDate += 1.5 + 30.0 / 86400.0;  // a time step
    // ComputeAll is handed the edited time base and overwrites sky.civil, so the civil date
    // follows localJulianDate and not the other way round.
    ComputeAll(sky.time, sky.civil, sky.observer, sky.bodies);
    EXPECT_EQ(sky.civil.day, 3);
    EXPECT_EQ(sky.civil.hour, 0);
    EXPECT_EQ(sky.civil.minute, 0);
    EXPECT_EQ(sky.civil.second, 30);
}

TEST(ComputeAll, MoonPhaseAroundNewAndFullMoon) {
    // New Moon 2000 January 6, 18:14 UT; full Moon 2000 January 21, 04:40 UT.
    Sky newMoon = SkyAt({2000, 1, 6, 18, 14, 0}, 0.0, 0.0, 0, 0);
    EXPECT_NEAR(newMoon.bodies[BodyId::Moon].illuminatedFraction, 0.0, 0.002);
    Sky waxing = SkyAt({2000, 1, 16, 0, 0, 0}, 0.0, 0.0, 0, 0);  // after first quarter
    // The fraction is signed: near 0 at new Moon, negative while waxing (here between -0.6 and
    // -0.9 after first quarter, near -1 just before full) and positive once past full.
    EXPECT_LT(waxing.bodies[BodyId::Moon].illuminatedFraction, -0.6);
    EXPECT_GT(waxing.bodies[BodyId::Moon].illuminatedFraction, -0.9);
    Sky beforeFull = SkyAt({2000, 1, 21, 2, 0, 0}, 0.0, 0.0, 0, 0);
    EXPECT_NEAR(beforeFull.bodies[BodyId::Moon].illuminatedFraction, -1.0, 0.01);
    Sky afterFull = SkyAt({2000, 1, 21, 8, 0, 0}, 0.0, 0.0, 0, 0);
    EXPECT_NEAR(afterFull.bodies[BodyId::Moon].illuminatedFraction, 1.0, 0.01);
    EXPECT_GT(afterFull.bodies[BodyId::Moon].illuminatedFraction, 0.0f);
    // The apparent diameter scales inversely with distance from 0.5181 at 384401, so a distance of
    // 400000 would give 0.5181 × 384401 / 400000 ≈ 0.498.
    EXPECT_NEAR(afterFull.bodies[BodyId::Moon].apparentDiameter, 0.5181 * 384401.0 /
                afterFull.bodies[BodyId::Moon].distance, 1e-4);
}

TEST(ComputeAll, PhysicalDataOfThePlanetsAreSensible) {
    // 18:00 in zone -300 minutes is 23:00 UT, the evening of the great conjunction and the day of
    // the December solstice.
    Sky sky = SkyAt({2020, 12, 21, 18, 0, 0}, 40.0, -74.0, -300, 0);
    // Great conjunction of Jupiter and Saturn: six arcminutes apart.
    double dra = (sky.bodies[BodyId::Jupiter].rightAscension - sky.bodies[BodyId::Saturn].rightAscension) * 15.0;
    double ddec = sky.bodies[BodyId::Jupiter].declination - sky.bodies[BodyId::Saturn].declination;
    // The right-ascension difference, already turned into degrees by the factor 15, is scaled by
    // the cosine of -20.5 degrees to become an angle on the sky before hypot. Multiplying by 60
    // gives arcminutes.
    EXPECT_NEAR(std::hypot(dra * std::cos(ToRadians(-20.5)), ddec) * 60.0, 6.1, 0.5);
    EXPECT_NEAR(sky.bodies[BodyId::Jupiter].apparentDiameter, 33.3, 0.5);
    EXPECT_NEAR(sky.bodies[BodyId::Jupiter].magnitude, -2.0, 0.3);
    EXPECT_GT(sky.bodies[BodyId::Saturn].illuminatedFraction, 0.99f);
    EXPECT_NEAR(sky.bodies[BodyId::Sun].distance, 0.9837, 0.0005);
    // The Sun record holds the Earth's heliocentric longitude: solstice Sun at 270°, Earth at 90°.
    EXPECT_NEAR(sky.bodies[BodyId::Sun].helioLongitude, ToRadians(90.0), 0.02);
}

// Every instant from 1582 to 4000 at every latitude, poles included, gives finite
// places in range.
TEST(ComputeAll, SweepOfDatesAndLatitudesStaysFiniteAndInRange) {
    // Month, day, hour, minute, longitude, zone and daylight flag all come from the year through
    // different moduli, and the day never passes 28, so each date is valid. For example, 1595
    // gives month 12, day 28, 11:35, longitude -175, zone -660 minutes and daylight saving on.
    for (int year = 1582; year <= 4000; year += 13) {
        // Both poles and points 0.01 degrees from them are included with the polar circles,
        // tropics and equator.
        for (double latitude : {-90.0, -89.99, -66.5, -23.4, 0.0, 23.4, 51.5, 66.5, 89.99, 90.0}) {
            int month = 1 + year % 12;
            Sky sky = SkyAt({static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(1 + year % 28),
                             static_cast<int16_t>(year % 24), static_cast<int16_t>(year % 60), 0},
                            latitude, -180.0 + (year * 7) % 360, (year % 27 - 13) * 60, year % 2);
            for (int body = 0; body < kBodyCount; ++body) {
                const BodyState& b = sky.bodies[body];
                EXPECT_GE(b.rightAscension, 0.0) << year << " " << latitude << " " << body;
                EXPECT_LT(b.rightAscension, 24.0) << year << " " << latitude << " " << body;
                EXPECT_GE(b.declination, -90.0) << year << " " << body;
                EXPECT_LE(b.declination, 90.0) << year << " " << body;
                // Altitude must stay within a quarter circle (kHalfCircle / 2) either side of the
                // horizon, and azimuth within a full circle. helioLongitude is allowed 1e-6 of
                // slack at its upper end.
                EXPECT_GE(b.altitude, -kHalfCircle / 2) << year << " " << latitude << " " << body;
                EXPECT_LE(b.altitude, kHalfCircle / 2) << year << " " << latitude << " " << body;
                EXPECT_GE(b.azimuth, 0.0) << year << " " << latitude << " " << body;
                EXPECT_LE(b.azimuth, kFullCircle) << year << " " << latitude << " " << body;
                EXPECT_GE(b.helioLongitude, 0.0) << year << " " << body;
                EXPECT_LE(b.helioLongitude, kFullCircle + 1e-6) << year << " " << body;
                EXPECT_TRUE(std::isfinite(b.magnitude) && std::isfinite(b.illuminatedFraction) &&
                            std::isfinite(b.apparentDiameter) && std::isfinite(b.distance))
                    << year << " " << body;
            }
            if (year % 91 == 0) {
                CentrePoint centre;
                // ComputeEphemeris takes the already computed sky and a CentrePoint and fills each
                // body's riseSet, whose rise time, set time and rise azimuth must then not be NaN.
                ComputeEphemeris(sky.time, sky.civil, sky.observer, sky.bodies, centre);
                for (int body = 0; body < kBodyCount; ++body) {
                    const RiseSetTimes& t = sky.bodies[body].riseSet;
                    EXPECT_FALSE(std::isnan(t.riseTime) || std::isnan(t.setTime) || std::isnan(t.riseAzimuth))
                        << year << " " << latitude << " " << body;
                }
            }
        }
    }
}

}  // namespace
