/*
 * Tests rise and set computation. It covers the flags for polar day and night, the geometry of an
 * equatorial place, that a flag replaces only its own field, and the Moon's depression angle. It
 * checks that ComputeEphemeris and RiseSetMoon give back the date, time and observer they were
 * handed, and the phase names chosen from the signed illuminated fraction. It also checks that the
 * Moon search with estimated steps ends with the same records as exact steps, and that angle
 * addition in the Moon series stays within 1e-13 radians of the library trig. Each sky comes from
 * SkyAt, which fills the time and the bodies before the call under test.
 */
#include "engine/rise_set.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky_at.h"

#include "engine/compute_all.h"
#include "engine/lunar_phase_name.h"
#include "engine/moon.h"
#include "engine/numeric.h"

namespace {

// At latitude 80 the Sun near the June solstice never sets, so riseTime holds kNeverSets. At the
// December solstice it never rises.
TEST(RiseSet, PolarDayAndNightGiveTheFlags) {
    Sky summer = SkyAt({2021, 6, 21, 12, 0, 0}, 80.0, 15.0, 60, 1);
    ComputeEphemeris(summer.time, summer.civil, summer.observer, summer.bodies, summer.centre);
    EXPECT_EQ(summer.bodies[BodyId::Sun].riseSet.riseTime, kNeverSets);
    Sky winter = SkyAt({2021, 12, 21, 12, 0, 0}, 80.0, 15.0, 60, 0);
    ComputeEphemeris(winter.time, winter.civil, winter.observer, winter.bodies, winter.centre);
    EXPECT_EQ(winter.bodies[BodyId::Sun].riseSet.riseTime, kNeverRises);
}

TEST(RiseSet, EquatorialPlaceRisesDueEastTwelveHoursApart) {
    Sky sky = SkyAt({2010, 3, 20, 12, 0, 0}, 0.0, 0.0);
    RiseSetTimes times;
    // The three zeros are right ascension, declination and depression: a point on the celestial
    // equator with no horizon depression.
    RiseSet(sky.time, sky.civil, sky.observer, 0.0, 0.0, 0.0, times);
    EXPECT_NEAR(times.riseAzimuth, 90.0, 1e-6);
    EXPECT_NEAR(times.setAzimuth, 270.0, 1e-6);
    // A point on the equator, seen from the equator, is up for exactly half a sidereal day. That
    // is 12 × 0.9972695677 ≈ 11.967 clock hours, and it rises due east at 90 and sets due west at
    // 270.
    EXPECT_NEAR(NormalizeHours(times.setTime - times.riseTime), 12.0 * 0.9972695677, 1e-6);
}

TEST(RiseSet, FlagLeavesTheOtherFieldsAlone) {
    Sky sky = SkyAt({2010, 3, 20, 12, 0, 0}, 60.0, 0.0);
    RiseSetTimes times{5.0, 6.0, 7.0, 8.0};
    // At latitude 60, a declination below -30 never reaches the horizon. So -50 never rises, and
    // only riseTime takes the flag, while the seeded set fields 6 and 8 stay.
    RiseSet(sky.time, sky.civil, sky.observer, 0.0, ToRadians(-50.0), kStandardDepression, times);
    EXPECT_EQ(times.riseTime, kNeverRises);
    EXPECT_EQ(times.setTime, 6.0);
    EXPECT_EQ(times.setAzimuth, 8.0);
}

TEST(MoonDepression, IsSemiDiameterPlusRefractionWithoutParallax) {
    const double parallax = ToRadians(0.95);
    // For a parallax of 0.95 degrees, sin ≈ 0.016580. The expected value is then 0.27249 ×
    // 0.016580 + 0.0098902 ≈ 0.014408.
    EXPECT_NEAR(MoonDepression(parallax), 0.27249 * std::sin(parallax) + 0.0098902, 1e-12);
    EXPECT_GT(MoonDepression(parallax), 0.0);
}

TEST(ComputeEphemeris, RestoresTheWholeDateTimeAndObserver) {
    // Two seconds before the new year, at zone +780 minutes with daylight saving, any date shift
    // left behind by the searches would change the year, month and day.
    Sky sky = SkyAt({2023, 12, 31, 23, 59, 58}, -36.85, 174.76, 780, 1);
    const CivilDateTime before = sky.civil;
    const double julianBefore = sky.time.localJulianDate;
    const double siderealBefore = sky.time.localSiderealTime;
    sky.centre.rightAscension = 5.5;
    sky.centre.declination = -20.0;
    ComputeEphemeris(sky.time, sky.civil, sky.observer, sky.bodies, sky.centre);
    EXPECT_EQ(sky.civil.year, before.year);
    EXPECT_EQ(sky.civil.month, before.month);
    EXPECT_EQ(sky.civil.day, before.day);
    EXPECT_EQ(sky.civil.hour, before.hour);
    EXPECT_EQ(sky.civil.minute, before.minute);
    EXPECT_EQ(sky.civil.second, before.second);
    EXPECT_NEAR(sky.time.localJulianDate, julianBefore, 1e-9);
    EXPECT_NEAR(sky.time.localSiderealTime, siderealBefore, 1e-9);
    EXPECT_EQ(sky.observer.zoneOffsetMinutes, 780);
    EXPECT_EQ(sky.observer.daylightSaving, 1);
    for (int body = 0; body < kBodyCount; ++body) {
        const RiseSetTimes& t = sky.bodies[body].riseSet;
        // Flag values are not clock times, so only bodies with real times are checked to lie in
        // [0, 24).
        if (IsRiseSetFlag(t.riseTime)) continue;
        EXPECT_GE(t.riseTime, 0.0);
        EXPECT_LT(t.riseTime, 24.0);
        EXPECT_GE(t.setTime, 0.0);
        EXPECT_LT(t.setTime, 24.0);
    }
    // From latitude -36.85, declination -20 rises and sets each day, so the centre point must get
    // a real time.
    EXPECT_FALSE(IsRiseSetFlag(sky.centre.riseSet.riseTime));
}

TEST(ComputeEphemeris, DayPastTheEndOfTheMonthRollsIntoTheNextMonth) {
    // The lunar calendar sets day numbers beyond the month's end and watches the month change.
    Sky sky = SkyAt({2023, 2, 28, 20, 0, 0}, 51.5, 0.0);
    // 28 February plus three days: 2023 is not a leap year, so day 31 rolls to 3 March.
    sky.civil.day = 31;
    RiseSetMoon(sky.time, sky.civil, sky.observer, sky.bodies);
    EXPECT_EQ(sky.civil.month, 3);
    EXPECT_EQ(sky.civil.day, 3);
    EXPECT_EQ(sky.civil.hour, 20);
}

TEST(RiseSetMoon, HighLatitudesGiveDefinedResultsEveryDay) {
    // At 70 degrees the Moon stays up or down for days; no step may use a flag as a clock time.
    for (int day = 1; day <= 28; ++day) {
        // Noon on each of the first 28 days of January 2025, at latitude 70 and zone +120.
        Sky sky = SkyAt({2025, 1, static_cast<int16_t>(day), 12, 0, 0}, 70.0, 25.0, 120, 0);
        RiseSetMoon(sky.time, sky.civil, sky.observer, sky.bodies);
        const RiseSetTimes& t = sky.bodies[BodyId::Moon].riseSet;
        EXPECT_FALSE(std::isnan(t.riseTime) || std::isnan(t.setTime)) << day;
        EXPECT_TRUE(IsRiseSetFlag(t.riseTime) || (t.riseTime > 0.0 && t.riseTime < 24.0)) << day;
        EXPECT_GE(t.setTime, 0.0) << day;
        EXPECT_LT(t.setTime, 24.0) << day;
        // The search must give back the day it started from, whatever days it stepped through.
        EXPECT_EQ(sky.civil.day, day);
    }
}

TEST(PhaseName, EightNamesFromTheSignedFraction) {
    struct Case { double fraction; const char* name; };
    // Positive fractions are named as waning and negative ones as waxing. The cases sit on either
    // side of each edge: 0.04 against 0.05, 0.449 against 0.5, 0.949 against 0.95, and on the
    // waxing side -0.56 against -0.55 and -0.46 against -0.449.
    for (Case c : {Case{0.0, "New Moon"}, Case{-0.0, "New Moon"}, Case{0.04, "New Moon"}, Case{-0.04, "New Moon"},
                   Case{0.05, "Waning Crescent"}, Case{0.449, "Waning Crescent"}, Case{0.5, "Last Quarter"},
                   Case{0.6, "Waning Gibbous"}, Case{0.949, "Waning Gibbous"}, Case{0.95, "Full Moon"},
                   Case{1.0, "Full Moon"}, Case{-1.0, "Full Moon"}, Case{-0.96, "Full Moon"},
                   Case{-0.56, "Waxing Gibbous"}, Case{-0.55, "First Quarter"}, Case{-0.46, "First Quarter"},
                   Case{-0.449, "Waxing Crescent"}, Case{-0.06, "Waxing Crescent"}}) {
        EXPECT_EQ(PhaseName(c.fraction), c.name) << c.fraction;
    }
}

}  // namespace

namespace {

// Places and dates where the Moon rises and sets far from any edge, and where it grazes
// the horizon or stays up or down all day (the flags), in three centuries.
struct MoonSearchCase {
    double latitude, longitude;
    int zoneMinutes;
    int16_t year;
};
// Ten places from the equator to within half a degree of either pole, with the years 1900 and 2100
// among them.
constexpr MoonSearchCase kMoonSearchCases[] = {
    {54.3, 5.5, 60, 2026},     {0.0, -78.5, -300, 2026}, {-33.87, 151.2, 600, 2026}, {62.5, 25.0, 120, 2024},
    {-66.0, 110.0, 480, 2025}, {70.0, -150.0, -540, 2026}, {78.2, 15.6, 60, 1900},    {-77.8, 166.7, 720, 2100},
    {88.9, 0.0, 0, 2026},      {-89.5, 45.0, 180, 2026},
};

// The records and the time after a search of the Moon's rise and set from one sky.
Sky MoonSearched(const MoonSearchCase& place, CivilDateTime civil, MoonSearchSteps steps) {
    // SkyAt has already run ComputeAll, so the search starts from filled records. Only the step
    // mode differs between the two calls.
    Sky sky = SkyAt(civil, place.latitude, place.longitude, place.zoneMinutes);
    RiseSetMoon(sky.time, sky.civil, sky.observer, sky.bodies, steps);
    return sky;
}

// Exact equality on every rise, set and place field, since a tolerance would hide a search that
// ended slightly elsewhere.
void ExpectSameRecord(const BodyState& a, const BodyState& b) {
    EXPECT_EQ(a.riseSet.riseTime, b.riseSet.riseTime);
    EXPECT_EQ(a.riseSet.setTime, b.riseSet.setTime);
    EXPECT_EQ(a.riseSet.riseAzimuth, b.riseSet.riseAzimuth);
    EXPECT_EQ(a.riseSet.setAzimuth, b.riseSet.setAzimuth);
    EXPECT_EQ(a.rightAscension, b.rightAscension);
    EXPECT_EQ(a.declination, b.declination);
    EXPECT_EQ(a.illuminatedFraction, b.illuminatedFraction);
    EXPECT_EQ(a.apparentDiameter, b.apparentDiameter);
    EXPECT_EQ(a.distance, b.distance);
}

// Estimated steps only choose the times of the next steps: the search must end with every
// number of the Moon's and the Sun's records exactly as the search of exact steps leaves them.
TEST(RiseSetMoon, EstimatedStepsLeaveTheExactSearchsRecords) {
    for (const MoonSearchCase& place : kMoonSearchCases) {
        for (int day = 0; day < 400; day += 3) {
            // Every third day for 400 days. The month cycles with day/31 % 12, the day of month
            // with day % 28 so it is valid in any month, and the hour with day % 24. For example,
            // day 33 gives 6 February at 09:17:05.
            const CivilDateTime civil{place.year, static_cast<int16_t>(1 + day / 31 % 12),
                                      static_cast<int16_t>(1 + day % 28), static_cast<int16_t>(day % 24), 17, 5};
            SCOPED_TRACE(testing::Message() << "latitude " << place.latitude << " " << civil.year << "-"
                                            << civil.month << "-" << civil.day);
            const Sky estimated = MoonSearched(place, civil, MoonSearchSteps::estimatedWhereCertain);
            const Sky exact = MoonSearched(place, civil, MoonSearchSteps::exact);
            ExpectSameRecord(estimated.bodies[BodyId::Moon], exact.bodies[BodyId::Moon]);
            ExpectSameRecord(estimated.bodies[BodyId::Sun], exact.bodies[BodyId::Sun]);
            // The estimated search must also leave the time exactly where the exact search leaves
            // it.
            EXPECT_EQ(estimated.time.localJulianDate, exact.time.localJulianDate);
        }
    }
    // Days whose set run ends on a flag after an estimated step: the set time kept is that
    // step's, and must be the exact one.
    const MoonSearchCase kLongitude20{0.0, 20.0, 0, 0};
    const struct {
        double latitude;
        CivilDateTime civil;
    } kSetRunEndsFlagged[] = {{-65.75, {2025, 10, 23, 12, 0, 0}}, {-68.5, {2026, 1, 5, 12, 0, 0}},
                              {-79.5, {2024, 10, 3, 12, 0, 0}}};
    for (const auto& day : kSetRunEndsFlagged) {
        SCOPED_TRACE(testing::Message() << "latitude " << day.latitude);
        MoonSearchCase place = kLongitude20;
        place.latitude = day.latitude;
        const Sky estimated = MoonSearched(place, day.civil, MoonSearchSteps::estimatedWhereCertain);
        const Sky exact = MoonSearched(place, day.civil, MoonSearchSteps::exact);
        ExpectSameRecord(estimated.bodies[BodyId::Moon], exact.bodies[BodyId::Moon]);
    }
}

// The search's margin rests on this: the Moon's place with the series' sines and cosines
// by angle addition lies within 1e-13 radians of the place with the library's.
TEST(ComputeMoonPlace, AngleAdditionStaysWithinATenthOfAPicoradian) {
    // Right ascension is turned from hours to radians (× π/12), so one 1e-13 bound applies alike
    // to both angles and to the parallax.
    constexpr double kRadiansPerHour = kPi / 12.0;
    for (int16_t year : {1700, 1900, 2026, 2100, 2400}) {
        for (int day = 0; day < 366; day += 5) {
            const CivilDateTime civil{year, static_cast<int16_t>(1 + day / 31 % 12), static_cast<int16_t>(1 + day % 28),
                                      static_cast<int16_t>(day % 24), static_cast<int16_t>(day % 60), 0};
            SCOPED_TRACE(testing::Message() << year << " day " << day);
            Sky library = SkyAt(civil, 47.0, 8.0);
            // The copy is taken before either call, so both computations start from identical
            // state.
            Sky added = library;
            ComputeMoonPlace(library.time, library.civil, library.observer, library.bodies, MoonSeriesTrig::library);
            ComputeMoonPlace(added.time, added.civil, added.observer, added.bodies, MoonSeriesTrig::angleAddition);
            const BodyState& a = library.bodies[BodyId::Moon];
            const BodyState& b = added.bodies[BodyId::Moon];
            EXPECT_NEAR(a.rightAscension * kRadiansPerHour, b.rightAscension * kRadiansPerHour, 1e-13);
            EXPECT_NEAR(ToRadians(a.declination), ToRadians(b.declination), 1e-13);
            EXPECT_NEAR(library.time.moonParallax, added.time.moonParallax, 1e-13);
        }
    }
}

}  // namespace
