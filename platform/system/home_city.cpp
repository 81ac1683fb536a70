/*
 * Stores and reads the device's home city in the registry and holds the fixed table of time zones.
 * ReadHomeCity and WriteHomeCity both pass the city through IsStorable, so a city read back is one
 * that could be written, and WriteHomeCity refuses before it touches the registry. Signed numbers
 * travel as 32-bit unsigned registry values and are cast back on reading.
 */
#include "platform/system/home_city.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <variant>

namespace platform {
namespace {

constexpr std::string_view kNameValue = "Name";
constexpr std::string_view kLatitudeValue = "Latitude";
constexpr std::string_view kLongitudeValue = "Longitude";
constexpr std::string_view kTimeZoneValue = "Time Zone";
constexpr std::int32_t kMaxLatitudeHundredths = 9000;
constexpr std::int32_t kMaxLongitudeHundredths = 18000;
constexpr std::size_t kMaxCityNameBytes = 64;

// Each entry's index equals its position, and the bias is the GMT offset negated, in minutes:
// "(GMT+05:45)" has -345.
constexpr std::array kTimeZones = {
    TimeZone{0, "(GMT-12:00)", 720},   TimeZone{1, "(GMT-11:00)", 660},   TimeZone{2, "(GMT-10:00)", 600},
    TimeZone{3, "(GMT-09:00)", 540},   TimeZone{4, "(GMT-08:00)", 480},   TimeZone{5, "(GMT-07:00)", 420},
    TimeZone{6, "(GMT-06:00)", 360},   TimeZone{7, "(GMT-05:00)", 300},   TimeZone{8, "(GMT-04:00)", 240},
    TimeZone{9, "(GMT-03:30)", 210},   TimeZone{10, "(GMT-03:00)", 180},  TimeZone{11, "(GMT-02:00)", 120},
    TimeZone{12, "(GMT-01:00)", 60},   TimeZone{13, "(GMT)", 0},          TimeZone{14, "(GMT+01:00)", -60},
    TimeZone{15, "(GMT+02:00)", -120}, TimeZone{16, "(GMT+03:00)", -180}, TimeZone{17, "(GMT+03:30)", -210},
    TimeZone{18, "(GMT+04:00)", -240}, TimeZone{19, "(GMT+04:30)", -270}, TimeZone{20, "(GMT+05:00)", -300},
    TimeZone{21, "(GMT+05:30)", -330}, TimeZone{22, "(GMT+05:45)", -345}, TimeZone{23, "(GMT+06:00)", -360},
    TimeZone{24, "(GMT+07:00)", -420}, TimeZone{25, "(GMT+08:00)", -480}, TimeZone{26, "(GMT+09:00)", -540},
    TimeZone{27, "(GMT+09:30)", -570}, TimeZone{28, "(GMT+10:00)", -600}, TimeZone{29, "(GMT+11:00)", -660},
    TimeZone{30, "(GMT+12:00)", -720}, TimeZone{31, "(GMT+13:00)", -780},
};

// All limits are inclusive: latitude 9000 and longitude -18000 are kept, latitude 9001 is not. The
// name limit counts bytes, not characters.
bool IsStorable(const HomeCity& city) {
  return std::abs(city.latitudeHundredths) <= kMaxLatitudeHundredths &&
         std::abs(city.longitudeHundredths) <= kMaxLongitudeHundredths && FindTimeZone(city.timeZoneIndex).ok() &&
         city.name.size() <= kMaxCityNameBytes;
}

// Signed values travel as the two's complement bits of a 32-bit number.
std::uint32_t AsDword(std::int32_t value) { return static_cast<std::uint32_t>(value); }

Result<std::int32_t> ReadSigned(const Registry& registry, std::string_view name) {
  Result<RegistryData> data = registry.QueryValue(RegistryRoot::LocalMachine, kHomeCityKey, name);
  // The key exists but this value does not, so it is Malformed rather than NotFound.
  if (!data) return Status::Failure(StatusCode::Malformed, "the home city has no value \"" + std::string(name) + "\"");
  const auto* dword = std::get_if<std::uint32_t>(&*data);
  if (!dword) return Status::Failure(StatusCode::Malformed, "the home city's \"" + std::string(name) + "\" is no number");
  // The cast reverses AsDword: a stored 4294966756 reads back as -540.
  return static_cast<std::int32_t>(*dword);
}

}  // namespace

std::span<const TimeZone> TimeZones() { return kTimeZones; }

Result<TimeZone> FindTimeZone(std::int32_t index) {
  // An index outside 0 to 31 finds nothing and is NotFound.
  const auto* zone = std::find_if(kTimeZones.begin(), kTimeZones.end(), [&](const TimeZone& z) { return z.index == index; });
  if (zone == kTimeZones.end()) return Status::Failure(StatusCode::NotFound, "no time zone " + std::to_string(index));
  return *zone;
}

Result<HomeCity> ReadHomeCity(const Registry& registry) {
  // Only a missing key means that no city was chosen; every later gap is Malformed.
  if (!registry.KeyExists(RegistryRoot::LocalMachine, kHomeCityKey))
    return Status::Failure(StatusCode::NotFound, "no home city has been chosen");
  HomeCity city;
  Result<RegistryData> name = registry.QueryValue(RegistryRoot::LocalMachine, kHomeCityKey, kNameValue);
  // The name is optional: without that value the city keeps an empty name, but a value of another
  // type is refused.
  if (name) {
    const auto* text = std::get_if<std::string>(&*name);
    if (!text) return Status::Failure(StatusCode::Malformed, "the home city's name is no text");
    city.name = *text;
  }
  // Fields are read in this order and the first failing value's status is returned, so a bad
  // latitude is reported before a bad zone.
  for (auto [value, field] : {std::pair{kLatitudeValue, &city.latitudeHundredths},
                              std::pair{kLongitudeValue, &city.longitudeHundredths},
                              std::pair{kTimeZoneValue, &city.timeZoneIndex}}) {
    Result<std::int32_t> number = ReadSigned(registry, value);
    if (!number) return number.status;
    *field = *number;
  }
  // Ranges and the zone are checked only after all values are read, so a number that reads fine
  // but lies outside its range is Malformed here.
  if (!IsStorable(city)) return Status::Failure(StatusCode::Malformed, "the home city's place or zone is out of range");
  return city;
}

Status WriteHomeCity(Registry& registry, const HomeCity& city) {
  // Validated before CreateKey, so a refused city leaves no new key behind.
  if (!IsStorable(city)) return Status::Failure(StatusCode::InvalidPath, "the home city's place or zone is out of range");
  if (Status s = registry.CreateKey(RegistryRoot::LocalMachine, kHomeCityKey); !s) return s;
  const std::pair<std::string_view, RegistryData> values[] = {
      {kNameValue, city.name},
      {kLatitudeValue, AsDword(city.latitudeHundredths)},
      {kLongitudeValue, AsDword(city.longitudeHundredths)},
      {kTimeZoneValue, AsDword(city.timeZoneIndex)},
  };
  // Values are written name first, then latitude, longitude and zone; the first SetValue failure
  // is returned and the values after it are not written.
  for (const auto& [name, data] : values)
    if (Status s = registry.SetValue(RegistryRoot::LocalMachine, kHomeCityKey, name, data); !s) return s;
  return Status::Success();
}

}  // namespace platform
