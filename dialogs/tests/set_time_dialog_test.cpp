/*
 * Tests the Set Time dialog by driving it with a script of typed values, clicks and dumps, then
 * checking what it shows and what it writes back. The fixture starts each test at 2026-03-10
 * 12:00:00 with default settings, and `Run` feeds the script before calling the dialog. The dialog
 * reads the time base, civil fields and settings, and changes them only on ok. A fixed device
 * clock makes "set to current time" predictable.
 */
#include "dialogs/set_time_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/tests/dialog_test_support.h"
#include "engine/sidereal_time.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"

namespace {

// The fixed reading every dialog run gets as the device's current time, so filling from the device
// always gives 21:15:42 on 4/7/2031.
const platform::ClockReading kDeviceNow{2031, 7, 4, 21, 15, 42, 0};

class SetTime : public ::testing::Test {
protected:
    // Both the civil fields and the Julian date start at the same moment, worked out with the
    // observer from the default settings.
    SetTime() {
        ApplyDefaultSettings(settings);
        civil = {2026, 3, 10, 12, 0, 0};
        SetFromCivilFields(time, civil, ObserverFromSettings(settings));
    }

    // The script must be set before the dialog runs. A script error fails the test, but the
    // dialog's ok or cancel result is still returned.
    bool Run(const std::string& script) {
        dialog.Drive(script);
        const bool accepted = RunSetTimeDialog(nullptr, settings, time, civil, [] { return kDeviceNow; });
        EXPECT_FALSE(dialog.Failed()) << dialog.Error();
        return accepted;
    }

    // "hh:mm:ss dd/mm/yyyy" as the fields showed it in the last dump.
    std::string ShownMoment() {
        auto shown = dialog.Shown();
        return shown[kTimeHours] + ":" + shown[kTimeMinutes] + ":" + shown[kTimeSeconds] + " " + shown[kTimeDay] +
               "/" + shown[kTimeMonth] + "/" + shown[kTimeYear];
    }

    DialogScript dialog;
    Settings settings;
    TimeBase time;
    CivilDateTime civil;
};

TEST_F(SetTime, ShowsTheSteppedMomentAndCancelChangesNothing) {
    time.localJulianDate += 1.25;  // time steps move the master date only
    const double stepped = time.localJulianDate;
    EXPECT_FALSE(Run("dump\ncancel\n"));
    // 1.25 days is 30 hours, so 12:00 on the 10th becomes 18:00 on the 11th. The fields show no
    // leading zeros.
    EXPECT_EQ(ShownMoment(), "18:0:0 11/3/2026");
    EXPECT_EQ(time.localJulianDate, stepped);
    EXPECT_EQ(settings.daylightSaving, 0);
}

TEST_F(SetTime, OkSetsTheCivilFieldsAndTheJulianDateWithFebruaryThirtyFirstRollingIntoMarch) {
    // Types 22:05:09 on 31/2/2027. The control ids used are 1020 hours, 1006 minutes, 1004
    // seconds, 1014 day, 1015 month and 1013 year.
    EXPECT_TRUE(Run("type 1020 22\ntype 1006 5\ntype 1004 9\ntype 1014 31\ntype 1015 2\ntype 1013 2027\nok\n"));
    EXPECT_EQ(civil.day, 31);
    EXPECT_EQ(civil.month, 2);
    // February 2027 has 28 days, so the 31st is counted three days into March. The civil fields
    // keep 31/2 until they are rebuilt from the Julian date.
    EXPECT_DOUBLE_EQ(time.localJulianDate, JulianDate(3 + (22 + (5 + 9 / 60.0) / 60.0) / 24.0, 3, 2027));
    CalendarFromJulian(time, civil, ObserverFromSettings(settings));
    EXPECT_EQ(civil.month, 3);
    EXPECT_EQ(civil.day, 3);
}

TEST_F(SetTime, FieldsOutsideTheirRangesAreRefusedOnOk) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // Each typed value breaks one field's range and must bring up that range's message. The last
    // case edits minutes with a back key so the field no longer holds a whole number.
    const Case cases[] = {
        {"type 1013 1899", "between 1900 and 2100."},
        {"type 1013 2101", "between 1900 and 2100."},
        {"type 1014 32", "between 1 and 31."},
        {"type 1015 0", "between 1 and 12."},
        {"type 1020 24", "between 0 and 23."},
        {"type 1004 60", "between 0 and 59."},
        {"type 1006 1\nkey back", "Please enter a whole number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogScript script;
        // After the message is acknowledged, the dialog stays open, so the script ends with
        // cancel.
        script.Drive(std::string(c.typed) + "\nok\nexpect-text " + c.message + "\nanswer ok\ncancel\n");
        const double before = time.localJulianDate;
        EXPECT_FALSE(RunSetTimeDialog(nullptr, settings, time, civil, [] { return kDeviceNow; }));
        EXPECT_FALSE(script.Failed()) << script.Error();
        EXPECT_EQ(time.localJulianDate, before);
    }
}

TEST_F(SetTime, SetToCurrentTimeFillsTheFieldsButOnlyOkTakesThem) {
    const double before = time.localJulianDate;
    // 1104 is the daylight saving check box and 1021 fills the fields from the device clock. Both
    // are dropped on cancel.
    EXPECT_FALSE(Run("click 1104\nclick 1021\ndump\ncancel\n"));
    EXPECT_EQ(ShownMoment(), "21:15:42 4/7/2031");
    EXPECT_EQ(dialog.Shown()[kTimeYear], "2031") << "no thousands separator";
    EXPECT_EQ(time.localJulianDate, before);
    EXPECT_EQ(settings.daylightSaving, 0);

    DialogScript again;
    again.Drive("click 1021\nok\n");
    EXPECT_TRUE(RunSetTimeDialog(nullptr, settings, time, civil, [] { return kDeviceNow; }));
    EXPECT_EQ(civil.year, 2031);
    EXPECT_EQ(civil.hour, 21);
    EXPECT_EQ(civil.second, 42);
    EXPECT_EQ(settings.daylightSaving, 0) << "the check box is not touched";
}

TEST_F(SetTime, DaylightSavingShiftsTheSkyByAnHourButNotTheClock) {
    const Observer before = ObserverFromSettings(settings);
    EXPECT_TRUE(Run("click 1104\nok\n"));
    EXPECT_EQ(settings.daylightSaving, 1);
    EXPECT_EQ(civil.hour, 12);
    EXPECT_EQ(civil.minute, 0);
    // The sky at 12:00 with daylight saving is the sky at 11:00 without it.
    const double withSaving = CurrentSiderealTime(time, civil, ObserverFromSettings(settings));
    TimeBase hourEarlier;
    CivilDateTime eleven{2026, 3, 10, 11, 0, 0};
    SetFromCivilFields(hourEarlier, eleven, before);
    EXPECT_NEAR(withSaving, CurrentSiderealTime(hourEarlier, eleven, before), 1e-6);

    DialogScript untick;
    // The check box starts ticked this time, so clicking it clears daylight saving.
    untick.Drive("dump\nclick 1104\nok\n");
    EXPECT_TRUE(RunSetTimeDialog(nullptr, settings, time, civil, [] { return kDeviceNow; }));
    EXPECT_EQ(settings.daylightSaving, 0);
}

}  // namespace
