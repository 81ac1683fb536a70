#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/system/home_city.h"

// The cities the world clock offers as home, in alphabetical order: places in
// hundredths of a degree (north and east positive) and the index of their zone.
inline constexpr int kClockCityCount = 30;
extern const std::array<platform::HomeCity, kClockCityCount> kClockCities;

// "35°41' N  139°46' E  (GMT+09:00)": the city's place and zone as the list shows them.
std::string DescribeCity(const platform::HomeCity& city);

// The entry of the list with the city's name, or -1.
int FindClockCity(std::string_view name);
