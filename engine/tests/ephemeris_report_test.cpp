#include "engine/ephemeris_report.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The number after "name": in a JSON line.
double Field(const std::string& line, const std::string& name) {
    size_t at = line.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name << " in " << line;
    if (at == std::string::npos) return NAN;
    return std::stod(line.substr(at + name.size() + 3));
}

TEST(EphemerisReport, BodiesThenRiseSetThenPhase) {
    Observer observer;
    observer.latitude = 54.3;
    observer.longitude = 5.5;
    std::ostringstream out;
    WriteEphemerisReport(out, {2000, 1, 1, 12, 0, 30}, observer);
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 22u);
    const char* names[] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i].rfind(std::string("{\"body\":\"") + names[i] + "\",\"ra\":", 0), 0u) << lines[i];
        EXPECT_EQ(lines[10 + i].rfind(std::string("{\"riseset\":\"") + names[i] + "\",\"rise\":", 0), 0u);
        EXPECT_EQ(lines[i].back(), '}');
    }
    EXPECT_EQ(lines[20].rfind("{\"riseset\":\"User\"", 0), 0u);
    // Sun at J2000: RA 18h 45m, Dec -23.0; altitude at 54.3 N around noon 12.5 degrees.
    EXPECT_NEAR(Field(lines[0], "ra"), 18.75, 0.02);
    EXPECT_NEAR(Field(lines[0], "dec"), -23.03, 0.02);
    EXPECT_NEAR(Field(lines[0], "alt"), 12.6, 0.3);
    EXPECT_NEAR(Field(lines[0], "distance"), 0.98333, 0.0001);
    // Nine significant digits survive.
    EXPECT_NE(lines[0].find("\"ra\":18.7"), std::string::npos);
    EXPECT_GT(lines[0].find(",", lines[0].find("\"ra\":")) - lines[0].find("\"ra\":"), 14u);
    // Sun rises 07:58.7 UT and sets 15:24.1 UT at 54.3 N 5.5 E (Swiss Ephemeris).
    EXPECT_NEAR(Field(lines[10], "rise"), 7.978229, 0.005);
    EXPECT_NEAR(Field(lines[10], "set"), 15.400972, 0.005);
    // Last: a waning crescent three days before the 6 January new Moon.
    EXPECT_EQ(lines[21].rfind("{\"moonPhase\":\"Waning Crescent\",\"localSiderealTime\":", 0), 0u) << lines[21];
    // The Julian date keeps its seconds.
    EXPECT_NEAR(Field(lines[21], "localJulianDate"), 2451545.0 + 30.0 / 86400.0, 1e-8);
    EXPECT_NEAR(Field(lines[21], "localSiderealTime"), 18.697374558 + 5.5 / 15.0 + 30.0 * 1.002737908 / 3600.0, 1e-5);
}

}  // namespace
