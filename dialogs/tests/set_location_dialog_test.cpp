#include "dialogs/set_location_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dialogs/tests/dialog_test_support.h"
#include "platform/system/process.h"
#include "platform/system/tests/temp_folder.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"

namespace {

// The dialog's client area starts below the 26-pixel taskbar.
constexpr int kTaskbarPx = 26;

std::string MapTap(int mx, int my) {
    // Map coordinates become screen coordinates by adding the map's offset and the taskbar height.
    return "tap " + std::to_string(kMapLeft + mx) + " " + std::to_string(kTaskbarPx + kMapTop + my) + "\n";
}

// One run of the dialog under a script, on the default settings unless given others.
struct LocationRun {
    LocationRun(const std::string& script, Settings& settings, const WorldClockLink& link) {
        dialog.Drive(script);
        accepted = RunSetLocationDialog(nullptr, settings, link);
        EXPECT_FALSE(dialog.Failed()) << dialog.Error();
    }
    // "degrees minutes seconds marker" of both rows and the zone, as the last dump showed them.
    std::string ShownPlace() const {
        auto shown = dialog.Shown();
        return shown[kLocationLatitudeDegrees] + " " + shown[kLocationLatitudeMinutes] + " " +
               shown[kLocationLatitudeSeconds] + " " + shown[kLocationLatitudeMarker] + ", " +
               shown[kLocationLongitudeDegrees] + " " + shown[kLocationLongitudeMinutes] + " " +
               shown[kLocationLongitudeSeconds] + " " + shown[kLocationLongitudeMarker] + ", " + shown[kLocationZone];
    }
    DialogScript dialog;
    // Stays false unless the dialog returns true.
    bool accepted = false;
};

class SetLocation : public ::testing::Test {
protected:
    SetLocation() { ApplyDefaultSettings(settings); }
    platform::testing::TempFolder folder;
    WorldClockLink link{{folder.path(), platform::MachineKind::Device}, {}};
    Settings settings;
};

TEST_F(SetLocation, CitiesFillTheFieldsAndOkStoresThemSigned) {
    struct Case {
        int index;
        const char* shown;
        double latitude;
        double longitude;
        int zone;
    };
    // The markers decide the signs: S and W negate. The zone is stored as given, so Madrid is west
    // with +60. Tokyo's 139° 45′ is stored as 139.75.
    const Case cases[] = {
        {25, "35 40 0 N, 139 45 0 E, 540", 35 + 40 / 60.0, 139.75, 540},                   // Tokyo
        {18, "40 43 0 N, 74 1 0 W, -300", 40 + 43 / 60.0, -(74 + 1 / 60.0), -300},         // New York
        {15, "40 25 0 N, 3 43 0 W, 60", 40 + 25 / 60.0, -(3 + 43 / 60.0), 60},             // Madrid: west, UTC+1
        {7, "33 56 0 S, 18 28 0 E, 120", -(33 + 56 / 60.0), 18 + 28 / 60.0, 120},          // Cape Town
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Settings s;
        ApplyDefaultSettings(s);
        LocationRun run("select 1086 " + std::to_string(c.index) + "\ndump\nok\n", s, link);
        EXPECT_TRUE(run.accepted);
        EXPECT_EQ(run.ShownPlace(), c.shown);
        EXPECT_NEAR(s.latitude, c.latitude, 1e-12);
        EXPECT_NEAR(s.longitude, c.longitude, 1e-12);
        EXPECT_EQ(s.zoneOffsetMinutes, c.zone);
    }
}

TEST_F(SetLocation, OpensOnTheSettingsAndTheNoCityEntryChangesNothing) {
    // Defaults: 54.3 north, 5.5 shown with the "W" marker.
    LocationRun run("dump\nselect 1086 25\nselect 1086 0\ndump\ncancel\n", settings, link);
    EXPECT_FALSE(run.accepted);
    EXPECT_EQ(run.ShownPlace(), "35 40 0 N, 139 45 0 E, 540");
    EXPECT_EQ(run.dialog.ShownSelection(kLocationCityList), 0);
}

TEST_F(SetLocation, MarkersChangeLiveAndCancelPutsThemBackWithNothingElseChanged) {
    // Both markers flip on screen and the zone shows 60, yet cancel restores the defaults: 54.3 N,
    // 5.5 W, zone 0. 54.3° shows as 54 18 0.
    LocationRun run("click 1087\nclick 1088\ntype 1022 60\ndump\ncancel\n", settings, link);
    EXPECT_FALSE(run.accepted);
    EXPECT_EQ(run.ShownPlace(), "54 18 0 S, 5 30 0 E, 60");
    EXPECT_EQ(settings.latitudeNorth, 1);
    EXPECT_EQ(settings.longitudeEast, 0);
    EXPECT_EQ(settings.latitude, 54.3);
    EXPECT_EQ(settings.longitude, 5.5);
    EXPECT_EQ(settings.zoneOffsetMinutes, 0);
}

TEST_F(SetLocation, TheWestMarkerTurnsTheLongitudeNegativeAndTheZoneKeepsItsOwnSign) {
    struct Case {
        const char* script;
        double longitude;
        int zone;
        double latitude;
    };
    // The last case marks the latitude south and gives the longitude 36 seconds: 5° 30′ 36″ is
    // 5.51, stored as -5.51 because the default is west.
    const Case cases[] = {
        {"type 1022 60\nok\n", -5.5, 60, 54.3},                    // west of Greenwich, ahead of it
        {"type 1022 -300\nok\n", -5.5, -300, 54.3},                // west, behind
        {"click 1088\ntype 1022 60\nok\n", 5.5, 60, 54.3},         // east
        {"click 1088\ntype 1022 -60\nok\n", 5.5, -60, 54.3},       // east of Greenwich, behind it
        {"click 1087\ntype 1011 36\nok\n", -5.51, 0, -54.3},       // south, 36 seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Settings s;
        ApplyDefaultSettings(s);
        LocationRun run(c.script, s, link);
        EXPECT_TRUE(run.accepted);
        EXPECT_NEAR(s.longitude, c.longitude, 1e-12);
        EXPECT_EQ(s.zoneOffsetMinutes, c.zone);
        EXPECT_NEAR(s.latitude, c.latitude, 1e-12);
    }
}

TEST_F(SetLocation, OutOfRangeFieldsKeepTheDialogOpenOnOk) {
    // The latitude degrees range is 0 to 89 and the zone range is -720 to 840. With both fields
    // wrong, the latitude is reported first. Each refusal keeps the dialog open until cancel.
    LocationRun run(
        "type 1018 90\nok\nexpect-text Please enter a whole number between 0 and 89.\nanswer ok\n"
        "type 1018 -1\ntype 1022 841\nok\nexpect-text between 0 and 89.\nanswer ok\n"
        "type 1018 10\nok\nexpect-text between -720 and 840.\nanswer ok\n"
        "type 1022 -721\nok\nexpect-text between -720 and 840.\nanswer ok\ncancel\n",
        settings, link);
    EXPECT_FALSE(run.accepted);
    EXPECT_EQ(settings.latitude, 54.3);
}

TEST_F(SetLocation, MapTapsGiveWholeDegreesAndZonesWithinTheMapOnly) {
    struct Case {
        int mx;
        int my;
        const char* shown;
    };
    // A city is chosen first, and a map tap must put the list back on its heading. The corners
    // show the map spans 0 to 164 across and 0 to 116 down.
    const Case cases[] = {
        {82, 58, "0 0 0 S, 0 0 0 E, 0"},       // the centre: zero counts as east and as south
        {164, 0, "90 0 0 N, 180 0 0 E, 720"},  // the north-east corner: trunc(360.8) - 180
        {0, 116, "89 0 0 S, 180 0 0 W, -720"},  // the south-west corner: trunc(179.8 - 90)
        {10, 100, "65 0 0 S, 158 0 0 W, -600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Settings s;
        ApplyDefaultSettings(s);
        LocationRun run("select 1086 3\n" + MapTap(c.mx, c.my) + "dump\ncancel\n", s, link);
        EXPECT_EQ(run.ShownPlace(), c.shown);
        EXPECT_EQ(run.dialog.ShownSelection(kLocationCityList), 0) << "the list goes back to its heading";
    }
    // Taps one pixel outside the map change nothing, so the defaults stay shown.
    LocationRun beside(MapTap(-1, 50) + MapTap(50, 117) + "dump\ncancel\n", settings, link);
    EXPECT_EQ(beside.ShownPlace(), "54 18 0 N, 5 30 0 W, 0");
}

TEST_F(SetLocation, ANegativeLongitudeIsReportedOnceWhileItStays) {
    // The range message keeps -5 in the dialog; the blinking map then reports it.
    // A second box would take the input, and typing into the dialog would fail.
    LocationRun run(
        "type 1007 -5\nok\nexpect-text between 0 and 179.\nanswer ok\n"
        "wait 400\nexpect-text Error - Longitude value incorrect\nanswer ok\n"
        "wait 2000\ntype 1007 7\nok\n",
        settings, link);
    EXPECT_TRUE(run.accepted);
    // The degrees come from the last typed value and the minutes keep their 30; the west marker
    // makes 7° 30′ negative.
    EXPECT_NEAR(settings.longitude, -7.5, 1e-12);
}

TEST_F(SetLocation, FromWorldClockWithoutAHomeCityOnlyClearsTheSeconds) {
    settings.latitude = 51 + 28 / 60.0 + 39 / 3600.0;
    settings.longitude = -(5 + 30 / 60.0 + 20 / 3600.0);
    // No home city is in the registry. The button drops only the seconds: 51° 28′ 39″ becomes 51
    // 28 0.
    LocationRun run("dump\nclick 1024\ndump\nok\n", settings, link);
    EXPECT_EQ(run.ShownPlace(), "51 28 0 N, 5 30 0 W, 0");
    EXPECT_NEAR(settings.latitude, 51 + 28 / 60.0, 1e-12);
}

TEST_F(SetLocation, FromWorldClockTakesTheHomeCityPlaceAndZone) {
    struct Case {
        platform::HomeCity city;
        const char* shown;
        double longitude;
        int zone;
    };
    // The place values read as hundredths of a degree, cut to whole minutes. 3568 is 35.68°, or
    // 35° 40.8′, shown as 35 40 0 and stored without the 0.8′. 13976 is 139.76°, stored as 139.75.
    const Case cases[] = {
        {{"Tokyo", 3568, 13976, 26}, "35 40 0 N, 139 45 0 E, 540", 139.75, 540},
        {{"Quito", -22, -7851, 7}, "0 13 0 S, 78 30 0 W, -300", -78.5, -300},
        {{"London", 5150, -12, 13}, "51 30 0 N, 0 7 0 W, 0", -7 / 60.0, 0},
        {{"Adelaide", -3493, 13860, 27}, "34 55 0 S, 138 36 0 E, 570", 138.6, 570},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        {
            // The registry is scoped so that it is released before the dialog reads the home city.
            platform::Registry registry = platform::Registry::Open(folder.path() / platform::kRegistryFileName);
            ASSERT_TRUE(platform::WriteHomeCity(registry, c.city));
        }
        Settings s;
        ApplyDefaultSettings(s);
        LocationRun run("click 1024\ndump\nok\n", s, link);
        EXPECT_EQ(run.ShownPlace(), c.shown);
        EXPECT_NEAR(s.longitude, c.longitude, 1e-12);
        EXPECT_EQ(s.zoneOffsetMinutes, c.zone);
    }
}

#ifdef NOCTARIS_WORLDCLOCK_PROGRAM
// The home city chosen in the world clock program itself, run as the device runs it.
TEST_F(SetLocation, FromWorldClockAfterChoosingTheHomeCityInTheClockProgram) {
    const auto script = folder.path() / "choose-new-york.script";
    // Entry 20 of the clock's alphabetical list is New York.
    platform::testing::WriteHostFile(script, "expect-text Home city: none chosen\nselect 1001 20\n"
                                             "expect-text (GMT-05:00)\nok\n");
    // "clock.exe" resolves to the built clock program, run headless against the same device root.
    const platform::StandInTable clockProgram{{"clock.exe", NOCTARIS_WORLDCLOCK_PROGRAM}};
    platform::Result<platform::Process> clock = platform::StartProcess(
        clockProgram, link.device,
        {"clock.exe --headless --script " + script.string(), {{"NOCTARIS_DEVICE_ROOT", folder.path().string()}}});
    ASSERT_TRUE(clock.ok()) << clock.status.message;
    // Waits at most 30 seconds, and the program must have exited with code 0.
    platform::Result<std::optional<int>> exit = platform::WaitForProcess(*clock, std::chrono::seconds(30));
    ASSERT_TRUE(exit.ok() && exit->has_value());
    ASSERT_EQ(**exit, 0);

    LocationRun run("click 1024\ndump\nok\n", settings, link);
    EXPECT_EQ(run.ShownPlace(), "40 42 0 N, 74 0 0 W, -300");
    EXPECT_NEAR(settings.longitude, -74.0, 1e-12);
    EXPECT_EQ(settings.zoneOffsetMinutes, -300);
}
#endif

TEST_F(SetLocation, OpenWorldClockStartsTheProgramOnTheDeviceWithoutWaiting) {
    const auto recorder = folder.path() / "clock.sh";
    const auto record = folder.path() / "started.txt";
    // The recorder writes the device root to a ".part" file and renames it, so the polled file
    // appears only once it is complete.
    platform::testing::WriteHostFile(recorder, "#!/bin/sh\nprintf '%s' \"$NOCTARIS_DEVICE_ROOT\" > " +
                                                   record.string() + ".part\nmv " + record.string() +
                                                   ".part " + record.string() + "\n");
    // The script must be executable to stand in for the program.
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    link.standIns = {{"clock.exe", recorder}};
    LocationRun run("click 1025\ncancel\n", settings, link);
    // Polls up to 500 × 10 ms, about five seconds, because the dialog returns without waiting for
    // the program.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(platform::testing::ReadHostText(record), folder.path().string());

    // A program that cannot be started is not reported: the dialog goes on.
    link.standIns.clear();
    LocationRun missing("click 1025\ntype 1018 12\nok\n", settings, link);
    EXPECT_TRUE(missing.accepted);
}

}  // namespace
