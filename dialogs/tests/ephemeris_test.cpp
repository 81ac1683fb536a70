/*
 * Tests the ephemeris texts and the ephemeris dialog. Small builders make observers and rise/set
 * pairs, so table cases can call BodyRowText and CentreRowText directly. OpenEphemeris centres and
 * renders a SkyFixture, queues a script that dumps the controls and presses OK, opens the dialog,
 * and returns the first dump. The dialog tests then read each row by its resource id. Computed
 * times are compared within a few minutes through ClockMinutes. In each run the script is queued
 * on the driver before ShowEphemeris is called.
 */
#include <gtest/gtest.h>

#include "dialogs/ephemeris_dialog.h"
#include "dialogs/ephemeris_texts.h"
#include "dialogs/tests/dialog_test_support.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/tests/sky_test_support.h"

namespace {

// Only the zone offset and daylight saving are set; every other observer field keeps its default.
Observer Zone(int zoneMinutes, int daylightSaving = 0) {
    Observer observer;
    observer.zoneOffsetMinutes = static_cast<int16_t>(zoneMinutes);
    observer.daylightSaving = static_cast<int16_t>(daylightSaving);
    return observer;
}

RiseSetTimes Times(double rise, double set) {
    RiseSetTimes times;
    times.riseTime = rise;
    times.setTime = set;
    return times;
}

// 01:10 in decimal hours (about 1.1667), so that zone shifts in whole minutes land exactly: at
// +330 minutes it becomes 06:40.
constexpr double k0110 = 1.0 + 10.0 / 60.0;

TEST(EphemerisTexts, RowsShowRiseAndSetOnTheLocalClock) {
    // Each case gives the expected text for both rows. At zone -300 with daylight saving 1 the
    // shift is -4 h, so 01:10 wraps back to 21:10 and 20:45 becomes 16:45. At +60, 23:30 wraps
    // forward to 00:30. The kNeverSets and kNeverRises sentinels replace the times with wording
    // that differs between the body row and the centre row.
    const struct {
        RiseSetTimes times;
        Observer zone;
        const char* body;
        const char* centre;
    } cases[] = {
        {Times(k0110, 13.5), Zone(0), "01:10\t\t13:30", "01:10\t\t13:30"},
        {Times(k0110, 13.5), Zone(330), "06:40\t\t19:00", "06:40\t\t19:00"},       // the zone's half hour kept
        {Times(k0110, 20.75), Zone(-300, 1), "21:10\t\t16:45", "21:10\t\t16:45"},  // back over midnight
        {Times(20.0, 3.0), Zone(0), "20:00\t\t03:00", "20:00\t\t03:00"},           // sets after midnight
        {Times(23.5, 10.0), Zone(60), "00:30\t\t11:00", "00:30\t\t11:00"},
        {Times(kNeverSets, 5.0), Zone(60), "Always above horizon", "Does not set!"},
        {Times(kNeverRises, 5.0), Zone(60), "Never above horizon", "Never rises above horizon!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BodyRowText(c.times, c.zone), c.body);
        EXPECT_EQ(CentreRowText(c.times, c.zone), c.centre);
    }
}

TEST(EphemerisTexts, TitleAndMonthAbbreviations) {
    CivilDateTime civil = Clock(2026, 3, 3, 12);
    // A single-digit day is padded with a space, not a zero, which gives two spaces after "for".
    EXPECT_EQ(EphemerisTitle(civil), "Ephemeris for  3 Mar 2026");
    civil.day = 25;
    civil.month = 12;
    EXPECT_EQ(EphemerisTitle(civil), "Ephemeris for 25 Dec 2026");
    EXPECT_EQ(MonthAbbreviation(1), "Jan");
    // Month numbers outside 1 to 12, whether 0 or 13, give the placeholder "---".
    EXPECT_EQ(MonthAbbreviation(0), "---");
    EXPECT_EQ(MonthAbbreviation(13), "---");
}

// The dialog as the program opens it, for a place and a moment, with the view
// looking at a centre; returns what its controls show.
ControlStates OpenEphemeris(SkyFixture& sky, double centreAltitude, double centreAzimuth) {
    sky.Centre(centreAltitude, centreAzimuth);
    // Rendering derives the centre's right ascension and declination, which the centre row's rise
    // and set depend on.
    sky.Render();
    DialogScript driver;
    driver.Drive("dump\nok\n");
    ShowEphemeris(nullptr, sky.view, sky.settings);
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    const auto dumps = driver.Dumps();
    // An empty ControlStates makes the callers' count checks fail cleanly when no dump was taken.
    return dumps.empty() ? ControlStates{} : dumps.front();
}

// Minutes after midnight of an "HH:MM" at the start of text.
int ClockMinutes(const std::string& text) { return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2)); }

TEST(EphemerisDialog, PolarSummerAndWinter) {
    const struct {
        const char* name;
        CivilDateTime clock;
        const char* sun;
    } cases[] = {
        {"midsummer at 80 north", Clock(2026, 6, 21, 12), "Always above horizon"},
        {"midwinter at 80 north", Clock(2026, 12, 21, 12), "Never above horizon"},
    };
    for (const auto& c : cases) {
        SkyFixture sky(c.clock, 80.0);
        const auto shown = OpenEphemeris(sky, 90.0, 0.0);  // the zenith, declination 80: circumpolar
        ASSERT_TRUE(shown.count(kEphemerisSun)) << c.name;
        EXPECT_EQ(shown.at(kEphemerisSun).text, c.sun) << c.name;
        // The centre row uses the view's centre, not the Sun, so it stays circumpolar in both
        // seasons.
        EXPECT_EQ(shown.at(kEphemerisUser).text, "Does not set!") << c.name;
    }
}

TEST(EphemerisDialog, HalfHourZoneShowsTheLocalTimes) {
    // New Delhi at the March equinox: the Sun rises about 06:25 and sets about 18:32 (+5:30).
    SkyFixture sky(Clock(2026, 3, 20, 12), 28.61, [](Settings& s) {
        s.longitude = 77.21;
        s.zoneOffsetMinutes = 330;
    });
    const auto shown = OpenEphemeris(sky, -30.0, 180.0);  // past the south pole, declination about -89: never rises
    ASSERT_TRUE(shown.count(kEphemerisSun));
    const std::string sun = shown.at(kEphemerisSun).text;
    // Twelve characters is "HH:MM\t\tHH:MM". The set time therefore starts at offset 7: five
    // characters plus two tabs.
    ASSERT_EQ(sun.size(), 12u) << sun;
    // Four minutes of slack on each of the Sun's rise and set times.
    EXPECT_NEAR(ClockMinutes(sun), 6 * 60 + 25, 4) << sun;
    EXPECT_NEAR(ClockMinutes(sun.substr(7)), 18 * 60 + 32, 4) << sun;
    EXPECT_EQ(shown.at(kEphemerisUser).text, "Never rises above horizon!");
    EXPECT_EQ(shown.at(kEphemerisTitle).text, "Ephemeris for 20 Mar 2026");
}

TEST(EphemerisDialog, EveryRowAndTheMoonPhaseAtFullMoon) {
    // Full Moon on 2026 March 3 (11:38 universal time), at Greenwich.
    SkyFixture sky(Clock(2026, 3, 3, 12), 51.48, [](Settings& s) { s.longitude = 0.0; });
    const auto shown = OpenEphemeris(sky, 30.0, 180.0);
    EXPECT_EQ(shown.at(kEphemerisMoonPhase).text, "Full Moon");
    for (int id : {kEphemerisSun, kEphemerisMoon, kEphemerisMercury, kEphemerisVenus,
                   kEphemerisMars, kEphemerisJupiter, kEphemerisSaturn, kEphemerisUranus,
                   kEphemerisNeptune, kEphemerisPluto, kEphemerisUser}) {
        ASSERT_TRUE(shown.count(id)) << id;
        EXPECT_EQ(shown.at(id).text.size(), 12u) << id << ": " << shown.at(id).text;  // "HH:MM\t\tHH:MM"
    }
    // The full Moon rises near sunset and sets near sunrise.
    const std::string sun = shown.at(kEphemerisSun).text;
    const std::string moon = shown.at(kEphemerisMoon).text;
    // The Moon's rise is compared with the Sun's set, which starts at offset 7 of the Sun row,
    // within an hour.
    EXPECT_NEAR(ClockMinutes(moon), ClockMinutes(sun.substr(7)), 60) << moon << " / " << sun;
    EXPECT_EQ(sky.view.scene.civil.hour, 12);  // the clock is put back
}

TEST(EphemerisDialog, ShowsTheTaskbarWithoutTheInputPanelButton) {
    SkyFixture sky(Clock(2026, 3, 20, 12));
    DialogScript driver;
    // The shell starts full screen with the taskbar hidden and the input panel button shown. The
    // dialog must reverse both.
    driver.Shell().FullScreen(nullptr, ui::kHideTaskbar | ui::kShowSipButton);
    driver.Drive("ok\n");
    ShowEphemeris(nullptr, sky.view, sky.settings);
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    EXPECT_TRUE(driver.Shell().TaskbarVisible());
    EXPECT_FALSE(driver.Shell().SipButtonVisible());
}

}  // namespace
