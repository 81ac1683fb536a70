/*
 * Drives the home city page with scripted input and checks what reaches the registry, and checks
 * the city table itself. Script lines select an entry of the list control 1001, check a displayed
 * text, then accept or cancel.
 */
#include "standins/worldclock/home_city_dialog.h"

#include <gtest/gtest.h>

#include "platform/system/home_city.h"
#include "platform/ui/tests/ui_test_support.h"
#include "standins/worldclock/clock_cities.h"

namespace {

// Fails the test, rather than stopping it, when the name is missing, so the checks after it then
// see -1.
int Entry(std::string_view name) {
    const int index = FindClockCity(name);
    EXPECT_GE(index, 0) << name;
    return index;
}

TEST(HomeCityDialog, TheChosenCityBecomesTheHomeCityOnOk) {
    ui::testing::ScriptedSystem s;
    // Tokyo's 3568 and 13976 hundredths truncate to 35°40' and 139°45'.
    s.Drive("select 1001 " + std::to_string(Entry("Tokyo")) + "\nexpect-text 35\u00B040' N  139\u00B045' E  (GMT+09:00)\nok\n");
    platform::Registry registry;
    HomeCityDialog dialog(registry);
    EXPECT_EQ(dialog.DoModal(), ui::kIdOk);
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
    platform::Result<platform::HomeCity> home = platform::ReadHomeCity(registry);
    ASSERT_TRUE(home.ok());
    EXPECT_EQ(*home, kClockCities[Entry("Tokyo")]);
}

TEST(HomeCityDialog, OpensOnTheHomeCityAndCancelKeepsIt) {
    platform::Registry registry;
    ASSERT_TRUE(platform::WriteHomeCity(registry, kClockCities[Entry("Quito")]));
    ui::testing::ScriptedSystem s;
    // Quito's -22 hundredths show as 0°13' S: the sign picks the letter even when the degrees are
    // zero.
    s.Drive("expect-text Home city: Quito\nexpect-text 0\u00B013' S  78\u00B030' W  (GMT-05:00)\nselect 1001 " +
            std::to_string(Entry("London")) + "\ncancel\n");
    HomeCityDialog dialog(registry);
    EXPECT_EQ(dialog.DoModal(), ui::kIdCancel);
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
    EXPECT_EQ(platform::ReadHomeCity(registry)->name, "Quito");
}

TEST(ClockCities, EveryCityHasAKnownZoneAndAPlaceOnTheGlobe) {
    for (const platform::HomeCity& city : kClockCities) {
        EXPECT_TRUE(platform::FindTimeZone(city.timeZoneIndex).ok()) << city.name;
        EXPECT_LE(std::abs(city.latitudeHundredths), 9000) << city.name;
        EXPECT_LE(std::abs(city.longitudeHundredths), 18000) << city.name;
        // A city's lookup must land on its own position, so no name appears twice in the table.
        EXPECT_EQ(FindClockCity(city.name), &city - kClockCities.data());
    }
}

}  // namespace
