/*
 * Tests the go-to dialogs and the centring behind them. ResolveGotoTarget picks one target from a
 * GotoObjectChoice by field priority. The object dialog's lists and Messier arrows are driven by
 * scripted selections and taps. CentreOnGotoTarget moves the view state onto a body, a sky label
 * or a Messier object. The RA/Dec and Alt/Az dialogs are checked for parsing and range refusals.
 * GotoObjectRun queues its script before opening the object dialog and keeps both the driver and
 * the optional choice. GotoOnSky gives each test a fixture at one fixed moment, whose view state
 * the calls read and write.
 */
#include <gtest/gtest.h>

#include "dialogs/goto_coordinates_dialog.h"
#include "dialogs/goto_object_dialog.h"
#include "dialogs/tests/dialog_test_support.h"
#include "engine/constellation_labels.h"
#include "engine/messier_catalogue.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/tests/sky_test_support.h"

namespace {

// Zero in a field means that list still shows its heading. A non-zero entry n maps to index n-1:
// the first field gives a body, the second gives labels from 32 (star 1 is label 32, star 31 is
// label 62), the third gives labels from 0, and the last gives Messier n-1. The first non-zero
// field in that order decides the target.
TEST(GotoTarget, TheFirstChoiceSetWinsInPriorityOrder) {
    struct Case {
        GotoObjectChoice choice;
        GotoTarget target;
    };
    const Case cases[] = {
        {{4, 3, 2, 31}, {GotoTargetKind::Body, 3}},       // Mars before everything
        {{0, 1, 5, 31}, {GotoTargetKind::SkyLabel, 32}},  // the first star, Achernar
        {{0, 31, 0, 0}, {GotoTargetKind::SkyLabel, 62}},  // the last star
        {{0, 0, 1, 31}, {GotoTargetKind::SkyLabel, 0}},   // the first constellation
        {{0, 0, 0, 31}, {GotoTargetKind::Messier, 30}},   // M31
        {{0, 0, 0, 0}, {GotoTargetKind::None, 0}},
    };
    // On a failure the expected index is streamed so that the failing case can be identified.
    for (const Case& c : cases) EXPECT_EQ(ResolveGotoTarget(c.choice), c.target) << c.target.index;
    EXPECT_EQ(LabelAt(32).name, "Achernar");
}

struct GotoObjectRun {
    // The script is queued before the dialog runs, and the dialog consumes it while it is open.
    explicit GotoObjectRun(const std::string& script) {
        dialog.Drive(script);
        choice = RunGotoObjectDialog(nullptr);
        EXPECT_FALSE(dialog.Failed()) << dialog.Error();
    }
    DialogScript dialog;
    std::optional<GotoObjectChoice> choice;
};

TEST(GotoObjectDialog, ListsStartOnTheirHeadingsAndTheMessierNumberOnlyMovesByItsArrows) {
    // The Messier arrows' up half lies at screen pixels (165-179, 182-192).
    GotoObjectRun run("dump\nselect 1109 4\ntap 172 185\ntap 172 185\nok\n");
    EXPECT_EQ(run.dialog.Shown()[kGotoMessierNumber], "0");
    EXPECT_EQ(run.dialog.ShownSelection(kGotoSolarSystem), 0);
    ASSERT_TRUE(run.choice);
    EXPECT_EQ(run.choice->solarSystemIndex, 4);
    EXPECT_EQ(run.choice->messierNumber, 2);
    // The first field is non-zero, so it outranks the Messier number of 2.
    EXPECT_EQ(ResolveGotoTarget(*run.choice), (GotoTarget{GotoTargetKind::Body, 3}));

    DialogScript typed;
    typed.Drive("type 1107 42\n");
    EXPECT_FALSE(RunGotoObjectDialog(nullptr));
    // Typing into a disabled field fails the script at its first line, and the dialog returns no
    // choice.
    EXPECT_EQ(typed.Error(), "line 1: control 1107 is disabled") << "the Messier field is not for typing";
}

TEST(GotoObjectDialog, OpeningOneListPutsTheOthersBackOnTheirHeadings) {
    GotoObjectRun run("select 1109 4\nselect 1110 3\nselect 1111 2\ndump\nok\n");
    EXPECT_EQ(run.dialog.ShownSelection(kGotoSolarSystem), 0);
    EXPECT_EQ(run.dialog.ShownSelection(kGotoStars), 0);
    ASSERT_TRUE(run.choice);
    // Only the last list opened keeps its entry. The third field's entry 2 resolves to label 1.
    EXPECT_EQ(ResolveGotoTarget(*run.choice), (GotoTarget{GotoTargetKind::SkyLabel, 1}));
}

TEST(GotoObjectDialog, CancelGivesNothing) {
    GotoObjectRun run("select 1109 4\ncancel\n");
    EXPECT_FALSE(run.choice);
}

TEST(GotoObjectDialog, ListsHoldTheBodiesStarsAndConstellationsInTableOrder) {
    GotoObjectRun run("dump\ncancel\n");
    // The dump writes each list as a bracketed, quoted sequence. The checks pin the heading, the
    // first entries and the last entry of each list.
    const std::string dump = run.dialog.DumpText();
    EXPECT_NE(dump.find(R"(["- Solar System -", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", )"
                        R"("Neptune", "Pluto", "Moon"])"),
              std::string::npos);
    EXPECT_NE(dump.find(R"(["- Stars -", "Achernar", )"), std::string::npos);
    EXPECT_NE(dump.find(R"("Vega"])"), std::string::npos);
    EXPECT_NE(dump.find(R"(["- Constellations -", "ANDROMEDA", )"), std::string::npos);
    EXPECT_NE(dump.find(R"("VIRGO"])"), std::string::npos);
}

class GotoOnSky : public ::testing::Test {
protected:
    SkyFixture sky{Clock(2026, 11, 20, 22)};
};

TEST_F(GotoOnSky, AMessierTargetSwitchesTheMessierObjectsOnFirst) {
    sky.settings.displayFlags[DisplayFlag::showMessier] = 0;
    sky.Refresh();
    // Cleared so that the test sees CentreOnGotoTarget ask for a render again.
    sky.view.state.needsRender = false;
    ASSERT_TRUE(CentreOnGotoTarget({GotoTargetKind::Messier, 30}, sky.view.state, sky.view.scene, sky.settings));
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::showMessier], 1);
    const double altitude = ToDegrees(MessierAltitude(sky.view.scene.messier, 30));
    EXPECT_NE(altitude, 0.0) << "positions recomputed";
    EXPECT_DOUBLE_EQ(Value(sky.view.state.centreAltitude), altitude);
    EXPECT_DOUBLE_EQ(Value(sky.view.state.centreAzimuth), ToDegrees(MessierAzimuth(sky.view.scene.messier, 30)));
    EXPECT_TRUE(sky.view.state.needsRender);
}

TEST_F(GotoOnSky, BodiesAndLabelsCentreOnTheirPlacesAndNoneMovesNothing) {
    ASSERT_TRUE(CentreOnGotoTarget({GotoTargetKind::Body, 3}, sky.view.state, sky.view.scene, sky.settings));
    EXPECT_DOUBLE_EQ(Value(sky.view.state.centreAzimuth), ToDegrees(sky.view.scene.bodies[3].azimuth));
    ASSERT_TRUE(CentreOnGotoTarget({GotoTargetKind::SkyLabel, 62}, sky.view.state, sky.view.scene, sky.settings));
    EXPECT_DOUBLE_EQ(Value(sky.view.state.centreAltitude), ToDegrees(LabelAltitude(sky.view.scene.labels, 62)));
    const AngleValue before = sky.view.state.centreAltitude;
    // A default target is of kind None. It returns false and touches neither the centre nor the
    // Messier flag.
    EXPECT_FALSE(CentreOnGotoTarget({}, sky.view.state, sky.view.scene, sky.settings));
    EXPECT_EQ(Value(sky.view.state.centreAltitude), before.value);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::showMessier], 0);
}

TEST_F(GotoOnSky, RaDecAcceptedUnchangedKeepsTheCentreUpToTheSecondsTruncation) {
    sky.Centre(30.0, 120.0);
    sky.Render();  // derives the centre's right ascension and declination
    DialogScript dialog;
    dialog.Drive("dump\nok\n");
    // Accepting the shown values converts them back to altitude and azimuth. Truncation to whole
    // seconds keeps the result within 0.01 degree.
    ASSERT_TRUE(RunGotoRaDecDialog(nullptr, sky.view.state, sky.view.scene.time));
    EXPECT_FALSE(dialog.Failed()) << dialog.Error();
    EXPECT_NEAR(Value(sky.view.state.centreAltitude), 30.0, 0.01);
    EXPECT_NEAR(Value(sky.view.state.centreAzimuth), 120.0, 0.01);
    EXPECT_TRUE(sky.view.state.needsRender);
}

TEST_F(GotoOnSky, TypedDeclinationsKeepTheirSignThroughZeroDegrees) {
    struct Case {
        const char* degrees;
        const char* minutes;
        double declination;
    };
    // "-0" must keep its minus sign, because the integer -0 equals 0. For -0 degrees 30 minutes
    // the result is -0.5, not +0.5. The typed right ascension is 6 h 0 m 0 s, which is 6.0 hours
    // in every case.
    const Case cases[] = {{"-10", "30", -10.5}, {"0", "30", 0.5}, {"45", "0", 45.0}, {"-0", "30", -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        DialogScript dialog;
        dialog.Drive(std::string("type 1041 6\ntype 1043 0\ntype 1045 0\ntype 1047 ") + c.degrees + "\ntype 1049 " +
                     c.minutes + "\ntype 1051 0\nok\n");
        ASSERT_TRUE(RunGotoRaDecDialog(nullptr, sky.view.state, sky.view.scene.time));
        EXPECT_FALSE(dialog.Failed()) << dialog.Error();
        EXPECT_NEAR(Value(sky.view.state.centreDeclination), c.declination, 1e-6);
        EXPECT_NEAR(Value(sky.view.state.centreRightAscension), 6.0, 1e-6);
    }
    DialogScript shown;
    shown.Drive("dump\ncancel\n");
    EXPECT_FALSE(RunGotoRaDecDialog(nullptr, sky.view.state, sky.view.scene.time));
    // The last accepted case was "-0" 30, and reopening the dialog must show the sign again.
    EXPECT_EQ(shown.Shown()[kGotoDecDegrees], "-0") << "the sign of -0 degrees 30 minutes is shown";
}

TEST_F(GotoOnSky, CoordinatesOutsideTheirRangesAreRefusedAndCancelChangesNothing) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each case types one bad field and presses OK. The range message is answered, then the dialog
    // is cancelled. "key back" erases the typed digit, leaving the field empty.
    const Case raDec[] = {{"type 1041 24", "between 0 and 23."},
                          {"type 1047 -90", "between -89 and 89."},
                          {"type 1051 60", "between 0 and 59."},
                          {"type 1043 1\nkey back", "Please enter a whole number."}};
    const AngleValue altitude = sky.view.state.centreAltitude;
    for (const Case& c : raDec) {
        SCOPED_TRACE(c.script);
        DialogScript dialog;
        dialog.Drive(std::string(c.script) + "\nok\nexpect-text " + c.message + "\nanswer ok\ncancel\n");
        EXPECT_FALSE(RunGotoRaDecDialog(nullptr, sky.view.state, sky.view.scene.time));
        EXPECT_FALSE(dialog.Failed()) << dialog.Error();
        // Refused input followed by cancel leaves the centre exactly as it was.
        EXPECT_EQ(sky.view.state.centreAltitude.value, altitude.value);
    }
    DialogScript altAz;
    // An azimuth of 360 is refused first. Then, with the azimuth corrected to 0, an altitude of 90
    // is refused.
    altAz.Drive("type 1033 360\nok\nexpect-text between 0 and 359.\nanswer ok\ntype 1030 90\ntype 1033 0\nok\n"
                "expect-text between -89 and 89.\nanswer ok\ncancel\n");
    EXPECT_FALSE(RunGotoAltAzDialog(nullptr, sky.view.state));
    EXPECT_FALSE(altAz.Failed()) << altAz.Error();
    EXPECT_EQ(sky.view.state.centreAltitude.value, altitude.value);
}

TEST_F(GotoOnSky, AltAzSetsTheCentreFromTheTypedParts) {
    sky.view.state.needsRender = false;
    DialogScript dialog;
    // -0° 30′ 36″ is -(0.5 + 0.01) = -0.51, and 200° 15′ 0″ is 200.25.
    dialog.Drive("type 1030 -0\ntype 1031 30\ntype 1032 36\ntype 1033 200\ntype 1034 15\ntype 1035 0\nok\n");
    ASSERT_TRUE(RunGotoAltAzDialog(nullptr, sky.view.state));
    EXPECT_FALSE(dialog.Failed()) << dialog.Error();
    EXPECT_NEAR(Value(sky.view.state.centreAltitude), -0.51, 1e-12);
    EXPECT_NEAR(Value(sky.view.state.centreAzimuth), 200.25, 1e-12);
    EXPECT_TRUE(sky.view.state.needsRender);
}

}  // namespace
