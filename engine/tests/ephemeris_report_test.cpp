#include "engine/ephemeris_report.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/civil_clock_reading.h"
#include "engine/lunar_phase_name.h"
#include "sky_at.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The raw JSON value after "name": in a line, up to the next comma or brace.
std::string Raw(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    size_t at = line.find(key);
    EXPECT_NE(at, std::string::npos) << name << " in " << line;
    if (at == std::string::npos) return {};
    at += key.size();
    return line.substr(at, line.find_first_of(",}", at) - at);
}

double Field(const std::string& line, const std::string& name) {
    const std::string raw = Raw(line, name);
    return raw.empty() || raw == "null" ? NAN : std::stod(raw);
}

// Hours of a quoted "HH:MM:SS" clock time.
double ClockHours(const std::string& line, const std::string& name) {
    const std::string raw = Raw(line, name);
    if (raw.size() != 10 || raw.front() != '"') return NAN;
    return std::stoi(raw.substr(1, 2)) + std::stoi(raw.substr(4, 2)) / 60.0 + std::stoi(raw.substr(7, 2)) / 3600.0;
}

std::vector<std::string> Report(const CivilDateTime& clock, double latitude, double longitude, int zone = 0,
                                int daylight = 0, SkyDirection centre = kStartViewCentre) {
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    observer.zoneOffsetMinutes = static_cast<int16_t>(zone);
    observer.daylightSaving = static_cast<int16_t>(daylight);
    std::ostringstream out;
    WriteEphemerisReport(out, clock, observer, centre);
    return Lines(out.str());
}

constexpr int kInstantLine = 0, kFirstBodyLine = 1, kFirstRiseSetLine = 11, kCentreLine = 21, kPhaseLine = 22;

TEST(EphemerisReport, InstantThenBodiesThenRiseSetThenPhase) {
    const std::vector<std::string> lines = Report({2000, 1, 1, 12, 0, 30}, 54.3, 5.5);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[kInstantLine],
              "{\"instant\":{\"local\":\"2000-01-01T12:00:30+00:00\",\"universal\":\"2000-01-01T12:00:30Z\","
              "\"zoneOffsetMinutes\":0,\"daylightSaving\":false},\"place\":{\"latitude\":54.3,\"longitude\":5.5}}");
    const char* names[] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[kFirstBodyLine + i].rfind(std::string("{\"body\":\"") + names[i] + "\",\"ra\":", 0), 0u);
        EXPECT_EQ(lines[kFirstRiseSetLine + i].rfind(std::string("{\"riseset\":\"") + names[i] + "\",\"state\":", 0), 0u);
        EXPECT_EQ(lines[kFirstBodyLine + i].back(), '}');
    }
    EXPECT_EQ(lines[kCentreLine].rfind("{\"riseset\":\"view centre\",\"state\":", 0), 0u) << lines[kCentreLine];
    const std::string& sun = lines[kFirstBodyLine];
    // Sun at J2000: RA 18h 45m, Dec -23.0; altitude at 54.3 N around noon 12.5 degrees.
    EXPECT_NEAR(Field(sun, "ra"), 18.75, 0.02);
    EXPECT_NEAR(Field(sun, "dec"), -23.03, 0.02);
    EXPECT_NEAR(Field(sun, "alt"), 12.6, 0.3);
    EXPECT_NEAR(Field(sun, "distance"), 0.98333, 0.0001);
    // Nine significant digits survive.
    EXPECT_GT(Raw(sun, "ra").size(), 10u);
    // Last: a waning crescent three days before the 6 January new Moon.
    EXPECT_EQ(lines[kPhaseLine].rfind("{\"moonPhase\":\"Waning Crescent\",\"localSiderealTime\":", 0), 0u);
    // The Julian date keeps its seconds.
    EXPECT_NEAR(Field(lines[kPhaseLine], "localJulianDate"), 2451545.0 + 30.0 / 86400.0, 1e-8);
    EXPECT_NEAR(Field(lines[kPhaseLine], "localSiderealTime"), 18.697374558 + 5.5 / 15.0 + 30.0 * 1.002737908 / 3600.0,
                1e-5);
}

// The local clock carries its offset (zone plus daylight saving); universal time
// may fall on the previous date. Rise and set read as local clock times, and as
// universal ones beside them.
TEST(EphemerisReport, LocalAndUniversalClockTimes) {
    const std::vector<std::string> utc = Report({2000, 1, 1, 12, 0, 30}, 54.3, 5.5);
    // Sun rises 07:58.7 UT and sets 15:24.1 UT at 54.3 N 5.5 E (Swiss Ephemeris).
    const std::string& sun = utc[kFirstRiseSetLine];
    EXPECT_EQ(Raw(sun, "state"), "\"rises and sets\"");
    EXPECT_NEAR(ClockHours(sun, "riseUniversal"), 7.978229, 0.005);
    EXPECT_NEAR(ClockHours(sun, "setUniversal"), 15.400972, 0.005);
    EXPECT_EQ(Raw(sun, "rise"), Raw(sun, "riseUniversal"));

    const std::vector<std::string> india = Report({2000, 1, 1, 3, 0, 0}, 28.61, 77.21, 330, 1);
    EXPECT_EQ(india[kInstantLine].rfind("{\"instant\":{\"local\":\"2000-01-01T03:00:00+06:30\","
                                        "\"universal\":\"1999-12-31T20:30:00Z\",\"zoneOffsetMinutes\":330,"
                                        "\"daylightSaving\":true},",
                                        0),
              0u)
        << india[kInstantLine];
    for (int i = kFirstRiseSetLine; i <= kCentreLine; ++i) {
        const std::string& line = india[i];
        if (Raw(line, "state") != "\"rises and sets\"") continue;
        for (const char* event : {"rise", "set"}) {
            const double local = ClockHours(line, event);
            const double universal = ClockHours(line, std::string(event) + "Universal");
            EXPECT_NEAR(std::remainder(local - universal - 6.5, 24.0), 0.0, 1e-6) << line;
        }
    }
}

// A body that stays up or down all day says so, with no times or azimuths.
TEST(EphemerisReport, AlwaysAboveAndNeverAbove) {
    const struct {
        int month;
        const char* state;
    } cases[] = {{6, "always above"}, {12, "never above"}};
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Report({2024, static_cast<int16_t>(c.month), 21, 12, 0, 0}, 80.0, 15.0);
        const std::string& sun = lines[kFirstRiseSetLine];
        EXPECT_EQ(Raw(sun, "state"), std::string("\"") + c.state + "\"") << sun;
        for (const char* name : {"rise", "set", "riseUniversal", "setUniversal", "riseAz", "setAz"})
            EXPECT_EQ(Raw(sun, name), "null") << name << " in " << sun;
    }
}

// The Moon's lit fraction is never negative; "waxing" tells the half of the month.
TEST(EphemerisReport, MoonFractionAndWaxing) {
    const struct {
        int day;
        bool waxing;
    } cases[] = {{3, false}, {10, true}, {17, true}, {27, false}};  // January 2000: new Moon on the 6th, full on the 21st
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Report({2000, 1, static_cast<int16_t>(c.day), 12, 0, 0}, 54.3, 5.5);
        const std::string& moon = lines[kFirstBodyLine + 9];
        EXPECT_GT(Field(moon, "fraction"), 0.0) << moon;
        EXPECT_LE(Field(moon, "fraction"), 1.0) << moon;
        EXPECT_EQ(Raw(moon, "waxing"), c.waxing ? "true" : "false") << moon;
    }
    EXPECT_EQ(Report({2000, 1, 10, 12, 0, 0}, 54.3, 5.5)[kFirstBodyLine + 4].find("waxing"), std::string::npos)
        << "only the Moon has a waxing field";
}

// The view centre is the direction the view looks at the instant: at the zenith
// its declination is the latitude; the north point of the horizon is at
// 90 - latitude and never sets at a northern place; the east point is on the equator.
TEST(EphemerisReport, ViewCentreIsWhereTheViewLooks) {
    const std::vector<std::string> zenith = Report({2000, 1, 1, 12, 0, 0}, 54.3, 5.5, 0, 0, {90.0, 0.0});
    EXPECT_NEAR(Field(zenith[kCentreLine], "dec"), 54.3, 1e-6);
    EXPECT_NEAR(Field(zenith[kCentreLine], "alt"), 90.0, 1e-12);
    const std::vector<std::string> north = Report({2000, 1, 1, 12, 0, 0}, 54.3, 5.5, 0, 0, {0.0, 0.0});
    EXPECT_NEAR(Field(north[kCentreLine], "dec"), 90.0 - 54.3, 1e-6);
    EXPECT_EQ(Raw(north[kCentreLine], "state"), "\"always above\"");
    const std::vector<std::string> east = Report({2000, 1, 1, 12, 0, 0}, 54.3, 5.5, 0, 0, {0.0, 90.0});
    EXPECT_NEAR(Field(east[kCentreLine], "dec"), 0.0, 1e-6);
    EXPECT_EQ(Raw(east[kCentreLine], "state"), "\"rises and sets\"");
}

// A table is the report of each instant in turn, from the first to the last that
// does not pass the end.
TEST(EphemerisTable, OneReportPerInstant) {
    Observer observer;
    observer.latitude = 48.2;
    observer.longitude = 16.4;
    observer.zoneOffsetMinutes = 60;
    struct Case {
        platform::ClockReading from, to;
        long long stepSeconds;
        std::vector<CivilDateTime> instants;
    };
    const Case cases[] = {
        {{2026, 2, 27, 6, 0, 0}, {2026, 3, 2, 6, 0, 0}, 86400,
         {{2026, 2, 27, 6, 0, 0}, {2026, 2, 28, 6, 0, 0}, {2026, 3, 1, 6, 0, 0}, {2026, 3, 2, 6, 0, 0}}},
        {{2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 0, 59, 59}, 1800,
         {{2026, 12, 31, 23, 0, 0}, {2026, 12, 31, 23, 30, 0}, {2027, 1, 1, 0, 0, 0}, {2027, 1, 1, 0, 30, 0}}},
        {{2026, 5, 1, 12, 0, 0}, {2026, 5, 1, 12, 0, 0}, 60, {{2026, 5, 1, 12, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::ostringstream table, expected;
        WriteEphemerisTable(table, {c.from, c.to, c.stepSeconds}, observer, {30.0, 90.0});
        for (const CivilDateTime& instant : c.instants) WriteEphemerisReport(expected, instant, observer, {30.0, 90.0});
        EXPECT_EQ(table.str(), expected.str()) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
}

// A table works the Sun's and the Moon's rising and setting out once a date; every
// instant's report is still the one it has alone, with the objects' lines too. Far in
// the north, where the Sun and the Moon stay up or down for days, and across midnight.
TEST(EphemerisTable, InstantsOfOneDateAsEachAlone) {
    const Observer observer = ObserverAt(69.6, 18.9, 60, 1);
    const RequestedObject objects[] = {{"Sun", *SkyObjectNamed("Sun")},
                                       {"Moon", *SkyObjectNamed("Moon")},
                                       {"Arcturus", *SkyObjectNamed("Arcturus")}};
    struct Case {
        platform::ClockReading from, to;
        long long stepSeconds;
    };
    const Case cases[] = {
        {{2026, 5, 18, 0, 0, 0}, {2026, 5, 23, 23, 59, 59}, 5 * 3600},   // the Sun always up, the Moon coming and going
        {{2026, 12, 20, 21, 0, 0}, {2026, 12, 23, 3, 0, 0}, 7 * 3600},  // the Sun never up
        {{2026, 3, 3, 23, 58, 0}, {2026, 3, 4, 0, 2, 0}, 60},
    };
    for (const Case& c : cases) {
        std::ostringstream table, expected;
        WriteEphemerisTable(table, {c.from, c.to, c.stepSeconds}, observer, kStartViewCentre, objects);
        const long long last = platform::ToLocalMilliseconds(c.to);
        for (long long at = platform::ToLocalMilliseconds(c.from); at <= last; at += c.stepSeconds * 1000)
            WriteEphemerisReport(expected, CivilFromClockReading(platform::FromLocalMilliseconds(at)), observer,
                                 kStartViewCentre, objects);
        EXPECT_EQ(table.str(), expected.str()) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
}

// A table worked out on several threads is the one worked out on the calling thread alone,
// instant for instant in order, over steps that are no part of a day and batches of both sizes.
TEST(EphemerisTable, ThreadsChangeNothing) {
    const Observer observer = ObserverAt(-33.87, 151.2, 600, 1);
    const RequestedObject objects[] = {{"Moon", *SkyObjectNamed("Moon")},
                                       {"Canopus", *SkyObjectNamed("Canopus")},
                                       {"M42", *SkyObjectNamed("M42")}};
    const EphemerisRange ranges[] = {
        {{2026, 4, 4, 22, 13, 9}, {2026, 4, 6, 3, 0, 0}, 7 * 60},         // a few batches of many instants
        {{2026, 1, 1, 0, 0, 0}, {2026, 3, 15, 0, 0, 0}, 5 * 3600 + 180},  // many batches of a few
    };
    for (const EphemerisRange& range : ranges) {
        std::ostringstream alone;
        WriteEphemerisTable(alone, range, observer, {12.5, 200.0}, objects, 1);
        for (const unsigned threads : {2u, 3u, 5u}) {
            std::ostringstream shared;
            WriteEphemerisTable(shared, range, observer, {12.5, 200.0}, objects, threads);
            EXPECT_TRUE(shared.str() == alone.str()) << threads << " threads, every " << range.stepSeconds << " s";
        }
    }
}

// Each requested object gets a line after the report: its apparent place, where it
// stands, its magnitude and its rising and setting; a body's are those of its own lines.
TEST(EphemerisReport, ObjectLinesAfterTheReport) {
    Observer observer;
    observer.latitude = 54.3;
    observer.longitude = 5.5;
    const CivilDateTime clock{2026, 12, 14, 22, 0, 0};
    const RequestedObject requested[] = {{"Vega", *SkyObjectNamed("Vega")},
                                         {"Mars", *SkyObjectNamed("Mars")},
                                         {"Qu\"ote", *SkyObjectNamed("Polaris")}};
    std::ostringstream out;
    WriteEphemerisReport(out, clock, observer, kStartViewCentre, requested);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), std::size_t(kPhaseLine + 1 + 3));
    const std::string& vega = lines[kPhaseLine + 1];
    EXPECT_EQ(vega.rfind("{\"object\":\"Vega\",\"title\":\"Vega\",\"ra\":", 0), 0u) << vega;
    Sky sky = SkyAt(clock, 54.3, 5.5);
    const EquatorialHours place = SkyObjectApparentPlace(*SkyObjectNamed("Vega"), sky.time, sky.bodies);
    EXPECT_NEAR(Field(vega, "ra"), place.rightAscension, 1e-9);
    EXPECT_NEAR(Field(vega, "dec"), place.declination, 1e-9);
    EXPECT_NEAR(Field(vega, "magnitude"), 0.03, 1e-4);
    // Vega at 54 N is circumpolar.
    EXPECT_EQ(Raw(vega, "state"), "\"always above\"");
    EXPECT_EQ(Raw(vega, "rise"), "null");

    const std::string& mars = lines[kPhaseLine + 2];
    const std::string& marsBody = lines[kFirstBodyLine + int(BodyId::Mars)];
    const std::string& marsRiseSet = lines[kFirstRiseSetLine + int(BodyId::Mars)];
    for (const char* field : {"ra", "dec", "alt", "az", "magnitude"}) EXPECT_EQ(Raw(mars, field), Raw(marsBody, field)) << field;
    for (const char* field : {"state", "rise", "set", "riseAz"}) EXPECT_EQ(Raw(mars, field), Raw(marsRiseSet, field)) << field;

    EXPECT_EQ(lines[kPhaseLine + 3].rfind("{\"object\":\"Qu\\\"ote\",\"title\":\"Polaris\"", 0), 0u) << lines[kPhaseLine + 3];
}

// The Sun's and the Moon's rising and setting are searched after the instant: their object
// lines and the phase still describe the instant, as their body lines do.
TEST(EphemerisReport, SunAndMoonObjectLinesAndThePhaseAreOfTheInstant) {
    Observer observer;
    observer.latitude = 54.3;
    observer.longitude = 5.5;
    const CivilDateTime clocks[] = {{2026, 12, 14, 22, 0, 0}, {2000, 1, 10, 6, 30, 0}, {2026, 6, 21, 12, 0, 0}};
    const RequestedObject requested[] = {{"Sun", *SkyObjectNamed("Sun")}, {"Moon", *SkyObjectNamed("Moon")}};
    for (const CivilDateTime& clock : clocks) {
        SCOPED_TRACE(testing::Message() << clock.year << "-" << clock.month << "-" << clock.day);
        std::ostringstream out;
        WriteEphemerisReport(out, clock, observer, kStartViewCentre, requested);
        const std::vector<std::string> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), std::size_t(kPhaseLine + 1 + 2));
        for (const BodyId id : {BodyId::Sun, BodyId::Moon}) {
            const std::string& object = lines[kPhaseLine + (id == BodyId::Sun ? 1 : 2)];
            const std::string& body = lines[kFirstBodyLine + int(id)];
            const std::string& riseSet = lines[kFirstRiseSetLine + int(id)];
            for (const char* field : {"ra", "dec", "alt", "az"}) EXPECT_EQ(Raw(object, field), Raw(body, field)) << field;
            for (const char* field : {"state", "rise", "set"}) EXPECT_EQ(Raw(object, field), Raw(riseSet, field)) << field;
        }
        const Sky sky = SkyAt(clock, 54.3, 5.5);
        EXPECT_EQ(Raw(lines[kPhaseLine], "moonPhase"),
                  "\"" + std::string(PhaseName(sky.bodies[BodyId::Moon].illuminatedFraction)) + "\"");
    }
}

}  // namespace
