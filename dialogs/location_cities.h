#pragma once
#include <array>
#include <string_view>

// A city of the Set Location list. Latitude degrees are negative in the south;
// longitude degrees are negative in the EAST (the list's own convention); the
// zone is the city's standard time in signed whole hours east of Greenwich.
struct LocationCity {
    std::string_view name;  // at most 19 characters
    int latitudeDegrees;
    int latitudeMinutes;
    int longitudeDegrees;
    int longitudeMinutes;
    int zoneHours;
};

inline constexpr int kLocationCityCount = 25;
extern const std::array<LocationCity, kLocationCityCount> kLocationCities;
