/*
 * Checks that a home city written through one registry opened on a file comes back equal through
 * another opened on the same file. It also checks that an absent city is NotFound and a
 * hand-damaged one is Malformed, and that an out-of-range city is refused before any key is
 * created. Finally it checks that the time-zone table has increasing indices and biases within
 * thirteen hours.
 */
#include "platform/system/home_city.h"

#include <gtest/gtest.h>

#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

constexpr RegistryRoot kHklm = RegistryRoot::LocalMachine;
// Coordinates are in hundredths of a degree, as the range cases below show (9001 is past the pole,
// -18001 past the date line): this city is at -0.22, -78.51, in the zone whose bias is 300
// minutes.
const HomeCity kQuito{"Quito", -22, -7851, 7};

TEST(HomeCity, WrittenByOneProgramIsReadByAnotherFromTheRegistryFile) {
  TempFolder temp;
  const auto file = temp.path() / std::string(kRegistryFileName);
  {
    Registry clock = Registry::Open(file);
    ASSERT_TRUE(WriteHomeCity(clock, kQuito));
  }
  Registry reader = Registry::Open(file);
  Result<HomeCity> city = ReadHomeCity(reader);
  ASSERT_TRUE(city.ok()) << city.status.message;
  EXPECT_EQ(*city, kQuito);
  EXPECT_EQ(FindTimeZone(city->timeZoneIndex)->biasMinutes, 300);
}

TEST(HomeCity, NoneChosenIsNotFound) {
  Registry registry;
  EXPECT_EQ(ReadHomeCity(registry).status.code, StatusCode::NotFound);
}

// Values someone edited by hand never reach the programs as a place.
TEST(HomeCity, DamagedValuesAreMalformed) {
  struct Case {
    const char* what;
    std::string_view value;
    RegistryData data;
  };
  const Case cases[] = {
      {"latitude past the pole", "Latitude", std::uint32_t{9001}},
      {"longitude past the date line", "Longitude", static_cast<std::uint32_t>(-18001)},
      {"unknown zone", "Time Zone", std::uint32_t{99}},
      {"latitude as text", "Latitude", std::string("north")},
      {"name as a number", "Name", std::uint32_t{1}},
  };
  for (const Case& c : cases) {
    Registry registry;
    // Each case starts from a complete, valid city and spoils exactly one value, so Malformed can
    // come only from that value.
    ASSERT_TRUE(WriteHomeCity(registry, kQuito));
    ASSERT_TRUE(registry.SetValue(kHklm, kHomeCityKey, c.value, c.data));
    EXPECT_EQ(ReadHomeCity(registry).status.code, StatusCode::Malformed) << c.what;
  }
  Registry missingValue;
  ASSERT_TRUE(WriteHomeCity(missingValue, kQuito));
  ASSERT_TRUE(missingValue.DeleteValue(kHklm, kHomeCityKey, "Longitude"));
  EXPECT_EQ(ReadHomeCity(missingValue).status.code, StatusCode::Malformed);
}

TEST(HomeCity, OutOfRangeCitiesAreNotStored) {
  Registry registry;
  // Each bad city breaks one rule: latitude above 9000, longitude above 18000, or a negative zone
  // index; a refused write must not leave even the key behind.
  for (HomeCity bad : {HomeCity{"x", 9100, 0, 13}, HomeCity{"x", 0, 18100, 13}, HomeCity{"x", 0, 0, -1}}) {
    EXPECT_FALSE(WriteHomeCity(registry, bad));
    EXPECT_FALSE(registry.KeyExists(kHklm, kHomeCityKey));
  }
}

TEST(TimeZones, IndicesAreDistinctAndEveryBiasIsWithinADay) {
  int previous = -1;
  for (const TimeZone& zone : TimeZones()) {
    // Strictly increasing indices also prove that no two zones share one.
    EXPECT_GT(zone.index, previous);
    previous = zone.index;
    EXPECT_LE(std::abs(zone.biasMinutes), 13 * 60) << zone.name;
    EXPECT_EQ(FindTimeZone(zone.index)->name, zone.name);
  }
  EXPECT_EQ(FindTimeZone(-5).status.code, StatusCode::NotFound);
}

}  // namespace
}  // namespace platform
