#pragma once
// The device's home city: the place the world clock calls home, with its time zone. The world
// clock program stores it in the device registry; other programs read it from there. Places are
// kept in hundredths of a degree (north and east positive); a time zone is an index into the
// device's zone table, whose bias is the minutes to add to local time to get universal time
// (a zone nine hours east of Greenwich has the bias -540).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/registry.h"
#include "platform/system/status.h"

namespace platform {

// HKEY_LOCAL_MACHINE key holding the home city's values.
constexpr std::string_view kHomeCityKey = "System\\World Clock\\Home City";

struct HomeCity {
  std::string name;
  std::int32_t latitudeHundredths = 0;   // -9000 to 9000
  std::int32_t longitudeHundredths = 0;  // -18000 to 18000
  std::int32_t timeZoneIndex = 0;        // a TimeZone's index
  bool operator==(const HomeCity&) const = default;
};

struct TimeZone {
  std::int32_t index = 0;
  std::string_view name;         // "(GMT+09:00)"
  std::int32_t biasMinutes = 0;  // universal time = local time + bias
};

// The device's time zones, in index order.
std::span<const TimeZone> TimeZones();
// The zone with this index; NotFound for an index the device does not know.
Result<TimeZone> FindTimeZone(std::int32_t index);

// The stored home city. NotFound when none has been chosen yet; Malformed when a value is
// missing, of the wrong type, outside its range, or names an unknown zone (the registry is
// a file anyone can edit).
Result<HomeCity> ReadHomeCity(const Registry& registry);

// Stores the home city; a city outside the ranges above, or with an unknown zone, is refused
// (InvalidPath) and nothing is written.
Status WriteHomeCity(Registry& registry, const HomeCity& city);

}  // namespace platform
