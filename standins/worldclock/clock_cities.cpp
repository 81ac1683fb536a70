/*
 * Holds the world clock's fixed city table and turns a city's stored place into the text the home
 * city page shows. Places are integers in hundredths of a degree, converted to whole degrees and
 * truncated minutes, and the zone name is looked up by the city's zone index. FindClockCity maps a
 * name back to its position in the table, which is also its position in the dialog's list.
 */
#include "standins/worldclock/clock_cities.h"

#include <cstdlib>

namespace {

constexpr int kHundredths = 100;

// Minutes come from the hundredths by integer division, so they truncate: 3568 gives 35 degrees
// and 68 * 60 / 100 = 40 minutes, shown as 35°40' N. Minutes below ten get a leading zero, and the
// sign only picks the letter, zero counting as positive.
std::string DegreesAndMinutes(int hundredths, char positive, char negative) {
    const int magnitude = std::abs(hundredths);
    const int degrees = magnitude / kHundredths;
    const int minutes = (magnitude % kHundredths) * 60 / kHundredths;
    std::string text = std::to_string(degrees) + "\u00B0" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "' ";
    return text + (hundredths < 0 ? negative : positive);
}

}  // namespace

const std::array<platform::HomeCity, kClockCityCount> kClockCities = {{
    {"Adelaide", -3493, 13860, 27},
    {"Anchorage", 6122, -14990, 3},
    {"Auckland", -3685, 17476, 30},
    {"Azores", 3774, -2568, 12},
    {"Bangkok", 1376, 10050, 24},
    {"Berlin", 5252, 1340, 14},
    {"Cairo", 3004, 3124, 15},
    {"Cape Town", -3392, 1842, 15},
    {"Chicago", 4188, -8763, 6},
    {"Denver", 3974, -10499, 5},
    {"Dubai", 2520, 5527, 18},
    {"Hong Kong", 2232, 11417, 25},
    {"Honolulu", 2131, -15786, 2},
    {"Kabul", 3453, 6921, 19},
    {"Karachi", 2486, 6701, 20},
    {"Kathmandu", 2772, 8532, 22},
    {"London", 5150, -12, 13},
    {"Los Angeles", 3405, -11824, 4},
    {"Moscow", 5576, 3762, 16},
    {"Mumbai", 1908, 7288, 21},
    {"New York", 4071, -7401, 7},
    {"Paris", 4886, 235, 14},
    {"Quito", -22, -7851, 7},
    {"Reykjavik", 6415, -2194, 13},
    {"Rio de Janeiro", -2291, -4317, 10},
    {"Santiago", -3345, -7067, 8},
    {"St. John's", 4756, -5271, 9},
    {"Sydney", -3387, 15121, 28},
    {"Tehran", 3569, 5139, 17},
    {"Tokyo", 3568, 13976, 26},
}};

std::string DescribeCity(const platform::HomeCity& city) {
    std::string text = DegreesAndMinutes(city.latitudeHundredths, 'N', 'S') + "  " +
                       DegreesAndMinutes(city.longitudeHundredths, 'E', 'W');
    if (platform::Result<platform::TimeZone> zone = platform::FindTimeZone(city.timeZoneIndex))
        text += "  " + std::string(zone->name);
    return text;
}

int FindClockCity(std::string_view name) {
    for (int i = 0; i < kClockCityCount; ++i)
        if (kClockCities[i].name == name) return i;
    return -1;
}
