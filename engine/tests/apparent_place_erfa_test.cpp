// Apparent places of date and altitudes and azimuths of catalogue stars against the
// IAU's ERFA library (liberfa-dev), an independent implementation of the IAU 2006/2000A
// precession-nutation, aberration and light deflection.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/apparent_place.h"
#include "engine/numeric.h"
#include "engine/shipped_star_catalogue.h"
#include "engine/star_catalogue.h"
#include "engine/star_details.h"
#include "sky_at.h"

namespace {

// Half an arcminute bounds both the equatorial separation and the horizontal separation.
constexpr double kToleranceArcminutes = 0.5;
// This comes to about 3437.75 arcminutes per radian.
constexpr double kArcminutesPerRadian = 60.0 * 180.0 / ERFA_DPI;
// TT less UT1; a minute either way moves no star by a measurable amount over the years tested.
constexpr double kTerrestrialLessUniversalSeconds = 69.0;

// Stars of every kind of place: both poles' neighbours, both hemispheres, the ecliptic
// and the fastest movers of the catalogue (Arcturus, 61 Cyg, eps Ind, 40 Eri, mu Cas).
struct Star {
    int hr;
    const char* name;
};
// Each HR number must be present in the shipped details table; the test asserts this through
// ShippedStarIndexOfHr.
constexpr Star kStars[] = {
    {424, "Polaris"},       {7228, "sig Oct"},      {5340, "Arcturus"},    {8085, "61 Cyg A"},
    {8387, "eps Ind"},      {1325, "40 Eri"},       {321, "mu Cas"},       {2491, "Sirius"},
    {2326, "Canopus"},      {7001, "Vega"},         {2061, "Betelgeuse"},  {1713, "Rigel"},
    {3982, "Regulus"},      {5056, "Spica"},        {6134, "Antares"},     {1457, "Aldebaran"},
    {2990, "Pollux"},       {472, "Achernar"},      {8728, "Fomalhaut"},   {7924, "Deneb"},
    {7557, "Altair"},       {1708, "Capella"},      {2943, "Procyon"},     {4730, "Acrux"},
    {5459, "alf Cen A"},    {5267, "Hadar"},        {98, "bet Hyi"},       {5563, "Kochab"},
    {6527, "Shaula"},       {7121, "Nunki"},        {4057, "Algieba"},     {15, "Alpheratz"},
    {6879, "Kaus Australis"}, {2421, "Alhena"},     {168, "Schedar"},      {3748, "Alphard"},
};

struct Moment {
    CivilDateTime civil;
    double latitude, longitude;
};
// Ten moments span 1900 to 2100 and latitudes from -89.9 to 89.9, including midnight, noon and the
// last minute of 2100.
constexpr Moment kMoments[] = {
    {{1900, 1, 1, 0, 0, 0}, 51.5, -0.1},    {{1900, 7, 15, 21, 30, 0}, -33.9, 151.2},
    {{1925, 3, 21, 4, 0, 0}, 89.9, 10.0},   {{1950, 9, 23, 18, 0, 0}, 0.0, -75.0},
    {{1987, 12, 31, 23, 0, 0}, -89.9, 0.0}, {{2000, 1, 1, 12, 0, 0}, 40.4, -3.7},
    {{2026, 12, 14, 2, 0, 0}, 54.3, 5.5},   {{2050, 6, 21, 10, 0, 0}, -60.0, -70.0},
    {{2075, 2, 10, 15, 0, 0}, 20.0, 100.0}, {{2100, 12, 31, 23, 59, 0}, 70.0, 25.0},
};

struct Reference {
    double rightAscension, declination;  // radians, true equinox and equator of date
    double azimuth, altitude;            // radians, geometric
};

// Builds the ERFA reference place. The civil time is taken as UT1, and TT is UT1 plus 69 seconds.
// eraAtci13 gives CIRS coordinates and the equation of the origins, and ri - eo turns those into
// right ascension on the true equinox. The hour angle is the Earth rotation angle plus the
// longitude minus ri, and eraHd2ae turns it into geometric azimuth and altitude.
Reference ErfaPlace(const CataloguePlace& place, const Moment& moment) {
    double ut1a = 0, ut1b = 0;
    eraCal2jd(moment.civil.year, moment.civil.month, moment.civil.day, &ut1a, &ut1b);
    // The time of day becomes a day fraction: 21:30 adds 0.895833 days to the midnight Julian
    // date.
    ut1b += (moment.civil.hour + moment.civil.minute / 60.0 + moment.civil.second / 3600.0) / 24.0;
    const double tta = ut1a, ttb = ut1b + kTerrestrialLessUniversalSeconds / ERFA_DAYSEC;
    const double ra = place.rightAscension * 15.0 * ERFA_DD2R, dec = place.declination * ERFA_DD2R;
    // ERFA takes the motion in right ascension as dRA/dt, the catalogue gives it on the sky.
    const double pmRa = place.properMotionRa * ERFA_DAS2R / std::cos(dec);
    const double pmDec = place.properMotionDec * ERFA_DAS2R;
    double ri = 0, di = 0, eo = 0;
    // Parallax and radial velocity are passed as zero.
    eraAtci13(ra, dec, pmRa, pmDec, 0.0, 0.0, tta, ttb, &ri, &di, &eo);
    Reference reference;
    reference.rightAscension = eraAnp(ri - eo);
    reference.declination = di;
    const double hourAngle = eraEra00(ut1a, ut1b) + moment.longitude * ERFA_DD2R - ri;
    eraHd2ae(hourAngle, di, moment.latitude * ERFA_DD2R, &reference.azimuth, &reference.altitude);
    return reference;
}

// Angle between two directions given as longitude-like and latitude-like angles, arcminutes.
double SeparationArcminutes(double lon1, double lat1, double lon2, double lat2) {
    // eraSeps gives the angle between two points on a sphere; azimuth and altitude fit it as well
    // as right ascension and declination do.
    return eraSeps(lon1, lat1, lon2, lat2) * kArcminutesPerRadian;
}

struct Worst {
    double arcminutes = 0.0;
    std::string where;
    // Keeps the largest value seen and its label; on a tie, the first one is kept.
    void Take(double value, const std::string& label) {
        if (value > arcminutes) {
            arcminutes = value;
            where = label;
        }
    }
};

// Reads the embedded catalogue bytes into a fresh array of kStarCount records. Setting shipped to
// true lets StarCataloguePlace attach proper motions, as the second test shows by unsetting it.
StarCatalogue ShippedCatalogue() {
    StarCatalogue catalogue;
    catalogue.stars.reset(new StarRecord[kStarCount]);
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    // EXPECT rather than ASSERT, since ASSERT needs a void function: a failed read is reported,
    // but the catalogue is still returned.
    EXPECT_TRUE(ReadStarCatalogueBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                       catalogue.stars.get()));
    catalogue.shipped = true;
    return catalogue;
}

TEST(ApparentPlaceAgainstErfa, StarsOver1900To2100AtEveryLatitudeWithinHalfAnArcminute) {
    StarCatalogue catalogue = ShippedCatalogue();
    Worst equatorial, horizontal, catalogueEquatorial, catalogueHorizontal;
    for (const Moment& moment : kMoments) {
        Sky sky = SkyAt(moment.civil, moment.latitude, moment.longitude);
        // PositionStars fills the altitudes and azimuths that StarAzimuth and StarAltitude read
        // below, so it must run for each moment before they are read.
        PositionStars(catalogue, kMaxStarDisplayLevel, true, sky.time);
        for (const Star& star : kStars) {
            const int index = ShippedStarIndexOfHr(star.hr);
            ASSERT_GE(index, 0) << star.name;
            const CataloguePlace place = StarCataloguePlace(catalogue, index);
            const Reference reference = ErfaPlace(place, moment);
            char label[96];
            std::snprintf(label, sizeof label, "%s (HR %d) %04d-%02d-%02d at %+.1f", star.name, star.hr,
                          moment.civil.year, moment.civil.month, moment.civil.day, moment.latitude);

            // The result is in hours and degrees; times 15 and then ERFA_DD2R turn it into radians
            // for eraSeps.
            const EquatorialHours apparent = ApparentPlaceOfDate(place, sky.time.centuries);
            const double dEq = SeparationArcminutes(apparent.rightAscension * 15.0 * ERFA_DD2R,
                                                    apparent.declination * ERFA_DD2R, reference.rightAscension,
                                                    reference.declination);
            EXPECT_LT(dEq, kToleranceArcminutes) << label << ": apparent right ascension and declination";
            equatorial.Take(dEq, label);

            // Azimuth goes in as the longitude-like angle and altitude as the latitude-like one.
            const double dHor = SeparationArcminutes(StarAzimuth(catalogue, index), StarAltitude(catalogue, index),
                                                     reference.azimuth, reference.altitude);
            EXPECT_LT(dHor, kToleranceArcminutes) << label << ": altitude and azimuth";
            horizontal.Take(dHor, label);

            // How far the catalogue place as it stands (the sky before apparent places) lies off.
            catalogueEquatorial.Take(SeparationArcminutes(place.rightAscension * 15.0 * ERFA_DD2R,
                                                          place.declination * ERFA_DD2R, reference.rightAscension,
                                                          reference.declination),
                                     label);
            const Horizontal asCatalogued = EquatorialToHorizontal(sky.time, place.rightAscension, place.declination);
            catalogueHorizontal.Take(SeparationArcminutes(asCatalogued.azimuth, asCatalogued.altitude,
                                                          reference.azimuth, reference.altitude),
                                     label);
        }
    }
    // The worst cases are printed for information; they do not affect the result.
    std::printf("worst apparent RA/Dec %.3f' (%s), alt/az %.3f' (%s)\n", equatorial.arcminutes,
                equatorial.where.c_str(), horizontal.arcminutes, horizontal.where.c_str());
    std::printf("catalogue places as they stand: RA/Dec %.1f' (%s), alt/az %.1f' (%s)\n",
                catalogueEquatorial.arcminutes, catalogueEquatorial.where.c_str(), catalogueHorizontal.arcminutes,
                catalogueHorizontal.where.c_str());
}

TEST(ApparentPlaceAgainstErfa, ProperMotionCarriesArcturusAndIsLeftOutForAForeignCatalogue) {
    StarCatalogue catalogue = ShippedCatalogue();
    const int arcturus = ShippedStarIndexOfHr(5340);
    ASSERT_GE(arcturus, 0);
    const CataloguePlace moving = StarCataloguePlace(catalogue, arcturus);
    // Over a century, motions of -1.093 and -1.998 arcseconds per year add up to about 228
    // arcseconds, the 3.8 arcminutes cited below.
    EXPECT_NEAR(moving.properMotionRa, -1.093, 1e-9);
    EXPECT_NEAR(moving.properMotionDec, -1.998, 1e-9);
    // Over a century Arcturus moves about 3.8 arcminutes: the places with and without
    // its motion differ by that much, and only the moving one matches ERFA.
    const Moment moment{{2100, 6, 1, 0, 0, 0}, 0.0, 0.0};
    const Sky sky = SkyAt(moment.civil, moment.latitude, moment.longitude);
    CataloguePlace still = moving;
    still.properMotionRa = still.properMotionDec = 0.0;
    const Reference reference = ErfaPlace(moving, moment);
    const auto offBy = [&](const CataloguePlace& place) {
        const EquatorialHours apparent = ApparentPlaceOfDate(place, sky.time.centuries);
        return SeparationArcminutes(apparent.rightAscension * 15.0 * ERFA_DD2R, apparent.declination * ERFA_DD2R,
                                    reference.rightAscension, reference.declination);
    };
    EXPECT_LT(offBy(moving), kToleranceArcminutes);
    // The 3.5 limit sits below the 3.8 arcminute drift, so the place without motion must miss
    // clearly.
    EXPECT_GT(offBy(still), 3.5);

    // With shipped false, the details table is not used, so the motion comes back as zero.
    catalogue.shipped = false;  // another catalogue file: its order says nothing of the motions
    EXPECT_EQ(StarCataloguePlace(catalogue, arcturus).properMotionRa, 0.0);
}

}  // namespace
