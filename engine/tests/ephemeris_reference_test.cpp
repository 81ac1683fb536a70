// Accuracy of the engine against an independent ephemeris: the Swiss Ephemeris
// with its built-in analytical theory (no data files), apparent places of date.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "engine/compute_all.h"
#include "engine/numeric.h"
#include "engine/pluto_series.h"
#include "engine/rise_set.h"

namespace {

struct ReferenceCase {
    CivilDateTime local;  // civil clock of the place
    double latitude, longitude;
    int zoneMinutes, daylight;
};

// Instants from 1900 to 2100 at places all round the world, including zones far
// from Greenwich, half-hour zones and daylight saving.
const ReferenceCase kCases[] = {
    {{1900, 1, 1, 0, 0, 0}, 51.48, 0.0, 0, 0},
    {{1905, 8, 30, 13, 15, 0}, 40.42, -3.70, 60, 0},
    {{1912, 4, 15, 2, 20, 0}, 41.73, -49.95, -180, 0},
    {{1919, 5, 29, 14, 0, 0}, -3.72, -38.52, -180, 0},
    {{1927, 6, 29, 6, 23, 0}, 54.3, 5.5, 60, 1},
    {{1934, 11, 3, 21, 45, 30}, -33.87, 151.21, 600, 0},
    {{1942, 2, 14, 4, 5, 6}, 35.68, 139.69, 540, 0},
    {{1949, 10, 1, 10, 0, 0}, 39.90, 116.40, 480, 0},
    {{1955, 7, 20, 23, 59, 59}, 64.13, -21.90, 0, 0},
    {{1961, 4, 12, 9, 7, 0}, 47.87, 67.0, 360, 0},
    {{1967, 9, 18, 13, 40, 0}, 54.3, 5.5, 0, 0},
    {{1969, 7, 20, 16, 17, 40}, 29.56, -95.09, -360, 1},
    {{1973, 12, 31, 23, 30, 0}, 19.43, -99.13, -360, 0},
    {{1980, 3, 21, 12, 0, 0}, -0.18, -78.47, -300, 0},
    {{1986, 2, 9, 3, 0, 0}, -34.60, -58.38, -180, 0},
    {{1991, 7, 11, 8, 30, 0}, 23.13, -82.38, -300, 1},
    {{1997, 3, 9, 18, 0, 0}, 28.61, 77.21, 330, 0},
    {{1999, 8, 11, 12, 30, 0}, 48.85, 2.35, 60, 1},
    {{2000, 1, 1, 12, 0, 0}, 0.0, 0.0, 0, 0},
    {{2004, 6, 8, 7, 0, 0}, 27.70, 85.32, 345, 0},
    {{2008, 8, 1, 17, 0, 0}, 78.22, 15.65, 60, 1},
    {{2012, 11, 13, 22, 0, 0}, -16.92, 145.77, 600, 0},
    {{2017, 8, 21, 11, 30, 0}, 44.06, -121.31, -480, 1},
    {{2020, 12, 21, 18, 0, 0}, 55.75, 37.62, 180, 0},
    {{2024, 4, 8, 13, 0, 0}, -13.83, -171.77, 780, 0},
    {{2031, 5, 21, 5, 45, 0}, -77.85, 166.67, 720, 0},
    {{2038, 1, 19, 3, 14, 7}, 21.31, -157.86, -600, 0},
    {{2045, 8, 12, 16, 0, 0}, 37.77, -122.42, -480, 1},
    {{2052, 3, 30, 9, 0, 0}, -26.20, 28.05, 120, 0},
    {{2061, 7, 28, 20, 0, 0}, 59.91, 10.75, 60, 1},
    {{2070, 10, 4, 1, 30, 0}, -45.87, 170.50, 720, 1},
    {{2080, 2, 29, 12, 0, 0}, 1.29, 103.85, 480, 0},
    {{2090, 9, 23, 6, 0, 0}, 33.45, -112.07, -420, 0},
    {{2099, 12, 31, 23, 59, 0}, -54.80, -68.30, -180, 0},
};

constexpr int kSwissBody[kBodyCount] = {SE_SUN,    SE_MERCURY, SE_VENUS,   SE_MARS,  SE_JUPITER,
                                        SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO, SE_MOON};

Observer ObserverOf(const ReferenceCase& c) {
    Observer o;
    o.latitude = c.latitude;
    o.longitude = c.longitude;
    o.zoneOffsetMinutes = static_cast<int16_t>(c.zoneMinutes);
    o.daylightSaving = static_cast<int16_t>(c.daylight);
    return o;
}

double UniversalJulianDay(const ReferenceCase& c) {
    const CivilDateTime& t = c.local;
    double hours = t.hour + t.minute / 60.0 + t.second / 3600.0;
    return swe_julday(t.year, t.month, t.day, hours, SE_GREG_CAL) - (c.zoneMinutes / 60.0 + c.daylight) / 24.0;
}

// Angle between two places, arcminutes.
double SeparationArcmin(double ra1Hours, double dec1Deg, double ra2Hours, double dec2Deg) {
    double a1 = ToRadians(15 * ra1Hours), d1 = ToRadians(dec1Deg);
    double a2 = ToRadians(15 * ra2Hours), d2 = ToRadians(dec2Deg);
    double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    return ToDegrees(std::acos(std::clamp(c, -1.0, 1.0))) * 60.0;
}

struct Engine {
    TimeBase time;
    CivilDateTime civil;
    Observer observer;
    BodyTable bodies;
};

Engine EngineAt(const ReferenceCase& c) {
    Engine e;
    e.observer = ObserverOf(c);
    e.civil = c.local;
    SetFromCivilFields(e.time, e.civil, e.observer);
    ComputeAll(e.time, e.civil, e.observer, e.bodies);
    return e;
}

// Apparent right ascension (hours) and declination (degrees) of date; the Sun and
// the Moon topocentric, as the engine gives them.
std::array<double, 2> SwissPlace(const ReferenceCase& c, int body) {
    bool topocentric = body == static_cast<int>(BodyId::Sun) || body == static_cast<int>(BodyId::Moon);
    int flags = SEFLG_MOSEPH | SEFLG_EQUATORIAL;
    if (topocentric) {
        swe_set_topo(c.longitude, c.latitude, 10.0);
        flags |= SEFLG_TOPOCTR;
    }
    double xx[6] = {};
    char error[256] = {};
    int rc = swe_calc_ut(UniversalJulianDay(c), kSwissBody[body], flags, xx, error);
    EXPECT_GE(rc, 0) << error;
    return {xx[0] / 15.0, xx[1]};
}

// Largest error measured for each body (arcminutes) with a margin above it.
constexpr double kPlaceToleranceArcmin[kBodyCount] = {
    0.35,   // Sun (measured 0.27)
    0.4,    // Mercury (0.32)
    0.75,   // Venus (0.62)
    1.1,    // Mars (0.94)
    0.85,   // Jupiter (0.70)
    2.7,    // Saturn (2.50, near perihelion in the 1940s)
    0.8,    // Uranus (0.66)
    0.65,   // Neptune (0.53)
    0.1,    // Pluto (0.04), from its periodic series (1885-2099)
    1.2,    // Moon (1.03)
};
// Outside the years of its series (from 2100 universal time on, in the sweep)
// Pluto keeps its fixed Keplerian orbit, degrees off far from the 1980s.
constexpr double kPlutoElementsToleranceArcmin = 180.0;

bool PlutoOnItsElements(int body, const ReferenceCase& c) {
    return body == static_cast<int>(BodyId::Pluto) && !PlutoSeriesCovers(UniversalJulianDay(c));
}

// The table above plus a regular sweep: every 73.3 days from 1900 to 2100 at a
// place, zone and daylight flag that change from one instant to the next.
std::vector<ReferenceCase> AllCases() {
    std::vector<ReferenceCase> cases(std::begin(kCases), std::end(kCases));
    const double start = swe_julday(1900, 1, 1, 0.0, SE_GREG_CAL);
    for (int i = 0; i < 1000; ++i) {
        double jd = start + i * 73.3 + 0.37 * (i % 7);
        int y, m, d;
        double hours;
        swe_revjul(jd, SE_GREG_CAL, &y, &m, &d, &hours);
        int minutes = static_cast<int>(hours * 60.0);
        ReferenceCase c;
        c.local = {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d),
                   static_cast<int16_t>(minutes / 60), static_cast<int16_t>(minutes % 60), static_cast<int16_t>(i % 60)};
        c.latitude = -70.0 + std::fmod(i * 37.0, 140.0);
        c.longitude = -180.0 + std::fmod(i * 97.0, 360.0);
        c.zoneMinutes = (static_cast<int>(c.longitude / 15.0)) * 60 + (i % 5 == 0 ? 30 : 0);
        c.daylight = i % 3 == 0 ? 1 : 0;
        cases.push_back(c);
    }
    return cases;
}

// Largest rise/set error measured (minutes of time) with a margin: Sun, Moon.
constexpr double kRiseSetToleranceMinutes[2] = {0.25, 0.35};  // measured 0.18, 0.28
constexpr double kDayEdgeHours[2] = {0.1, 1.0};

TEST(ReferencePlaces, AllTenBodiesAgreeWithTheSwissEphemeris) {
    double worst[kBodyCount] = {};
    int plutoFromSeries = 0;
    for (const ReferenceCase& c : AllCases()) {
        Engine e = EngineAt(c);
        for (int body = 0; body < kBodyCount; ++body) {
            std::array<double, 2> ref = SwissPlace(c, body);
            double error = SeparationArcmin(e.bodies[body].rightAscension, e.bodies[body].declination, ref[0], ref[1]);
            if (PlutoOnItsElements(body, c)) {
                EXPECT_LT(error, kPlutoElementsToleranceArcmin);
                continue;
            }
            if (body == static_cast<int>(BodyId::Pluto)) ++plutoFromSeries;
            worst[body] = std::max(worst[body], error);
            EXPECT_LT(error, kPlaceToleranceArcmin[body])
                << BodyName(static_cast<BodyId>(body)) << " at " << c.local.year << "-" << c.local.month << "-"
                << c.local.day;
        }
    }
    EXPECT_GT(plutoFromSeries, 1000) << "the sweep covers the series' years";
    for (int body = 0; body < kBodyCount; ++body)
        std::printf("largest place error %-8s %8.3f arcmin\n", BodyName(static_cast<BodyId>(body)).data(), worst[body]);
}

// Next rise or set (SE_CALC_RISE / SE_CALC_SET) after 0h UT of the date, in hours
// from that midnight; negative when the body stays up or down.
double SwissRiseSetHours(const ReferenceCase& c, int body, int which, double midnight) {
    double geopos[3] = {c.longitude, c.latitude, 10.0};
    double when = 0.0;
    char error[256] = {};
    int rc = swe_rise_trans(midnight, kSwissBody[body], nullptr, SEFLG_MOSEPH, which, geopos, 1013.25, 10.0,
                            &when, error);
    EXPECT_GE(rc, -1) << error;
    if (rc != 0) return -1.0;
    return (when - midnight) * 24.0;
}

// Rise and set of the Sun and the Moon on the local date of each case, in
// universal time, against the Swiss Ephemeris' upper-limb times with refraction.
TEST(ReferenceRiseSet, SunAndMoonAgreeWithTheSwissEphemeris) {
    std::vector<ReferenceCase> cases(std::begin(kCases), std::end(kCases));
    for (const ReferenceCase& c : AllCases())
        if (std::abs(c.latitude) < 60.0) cases.push_back(c);
    double worst[2][2] = {};
    int compared = 0;
    for (const ReferenceCase& c : cases) {
        Engine e = EngineAt(c);
        CentrePoint centre;
        ComputeEphemeris(e.time, e.civil, e.observer, e.bodies, centre);
        const double midnight = swe_julday(c.local.year, c.local.month, c.local.day, 0.0, SE_GREG_CAL);
        const BodyId bodies[2] = {BodyId::Sun, BodyId::Moon};
        for (int k = 0; k < 2; ++k) {
            const RiseSetTimes& ours = e.bodies[bodies[k]].riseSet;
            if (IsRiseSetFlag(ours.riseTime)) continue;
            const double mine[2] = {ours.riseTime, ours.setTime};
            const int which[2] = {SE_CALC_RISE, SE_CALC_SET};
            for (int w = 0; w < 2; ++w) {
                double ref = SwissRiseSetHours(c, static_cast<int>(bodies[k]), which[w], midnight);
                if (ref < 0.0 || ref >= 24.0) continue;  // no such event on this date
                // The sidereal day is shorter than the solar day: an event in the first or last
                // minutes of the date (the Sun's daily drift, about an hour for the Moon) may be
                // taken from the neighbouring day. Those are left out.
                if (ref < kDayEdgeHours[k] || ref > 24.0 - kDayEdgeHours[k]) continue;
                double minutes = std::abs(std::remainder(mine[w] - ref, 24.0)) * 60.0;
                worst[k][w] = std::max(worst[k][w], minutes);
                ++compared;
                EXPECT_LT(minutes, kRiseSetToleranceMinutes[k])
                    << BodyName(bodies[k]) << (w ? " set " : " rise ") << c.local.year << "-" << c.local.month << "-"
                    << c.local.day << " lat " << c.latitude << " reference " << ref << " h, ours " << mine[w];
            }
        }
    }
    EXPECT_GT(compared, 1000);
    std::printf("largest rise error Sun %.3f min, Moon %.3f min\n", worst[0][0], worst[1][0]);
    std::printf("largest set error  Sun %.3f min, Moon %.3f min\n", worst[0][1], worst[1][1]);
}

}  // namespace
