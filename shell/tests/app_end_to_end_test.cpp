// The whole program, headless on a virtual clock, driven by scripts as a user would drive it.
#include <cmath>

#include "engine/numeric.h"
#include "platform/gfx/png_io.h"
#include "platform/system/running_instance.h"
#include "shell/tests/app_run.h"

namespace {

using namespace app_testing;

// Pixels per radian of the unit sphere at the start-up field (0.397) on the 240-pixel screen.
constexpr double kStartScale = 120.0 / 0.397;

// The sky position drawn dx pixels right of the centre on the centre row, for a view
// centred at altitude h0 (orthographic view: cos h sin dA = dx / scale, tan h = cos dA tan h0).
CentreText SkyRightOfCentre(double dx, double h0Degrees, double a0Degrees, double scale) {
    // Solves the two relations by fixed-point iteration from h = h0. In the tap case, dx 60 at
    // scale 120 / 0.397 ≈ 302.3 gives dA ≈ 12.2° and h ≈ 19.6° after the first pass. Fifty passes
    // leave the result settled, so the expected centre lies near azimuth 192.2, altitude 19.6.
    const double h0 = h0Degrees * kPi / 180.0;
    double h = h0, dA = 0.0;
    for (int i = 0; i < 50; ++i) {
        dA = std::asin(dx / scale / std::cos(h));
        h = std::atan(std::cos(dA) * std::tan(h0));
    }
    // The pair is returned azimuth first, then altitude, and the azimuth grows with dx.
    return {a0Degrees + dA * 180.0 / kPi, h * 180.0 / kPi};
}

TEST_F(AppRun, StartupShowsTheAboutBoxThenTheWelcomeAndExitWritesTheRegistry) {
    // The full first start: the about box's library and capability lines, the welcome, then the
    // time and location dialogs, both cancelled.
    const ProgramRun run = Run(
        "expect-text Library Reference: 31\n"
        "expect-text StretchBlt: Yes\n"
        "expect-text Color: Yes\n"
        "expect-text Stardata: OK\n"
        "expect-text Show tip at start\n"
        "screenshot about.png\n"
        "ok\n"
        "expect-text Welcome to Noctaris! As this is the first time\n"
        "answer ok\n"
        "expect-text Set Time\n"
        "cancel\n"
        "expect-text Set Location\n"
        "cancel\n"
        "dump main.json\n"
        "command 57665\n",
        "--set latitude=40.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The dumped sky text carries the time shown, and the raw dump also carries the frame's title.
    EXPECT_TRUE(Shows(SkyText("main.json"), "21:00:00  15 Jan 2026")) << SkyText("main.json");
    EXPECT_TRUE(Shows(Read("main.json"), "\"text\": \"Noctaris\"")) << "the frame's title";
    const std::optional<SettingsRecord> record = RegistryRecord();
    ASSERT_TRUE(record) << "Exit writes the settings to the registry";
    // The record is read at fixed offsets: latitude as a double, as given by --set, and the hour
    // as a word from the start-up time.
    EXPECT_EQ(ReadRecordDouble(*record, settings_record_offset::latitude), 40.5);
    EXPECT_EQ(ReadRecordWord(*record, settings_record_offset::hour), 21u);
}

TEST_F(AppRun, ALibraryOlderThanVersion30EndsTheProgramWhenTheAboutBoxCloses) {
    // With the version 29 library the program warns and shows the about box, then ends when the
    // box closes. The exit code is 1 and no later script line runs, yet the registry is still
    // written.
    const ProgramRun run = Run(
        "expect-text Sorry, the incorrect library has being loaded!\n"
        "answer ok\n"
        "expect-text Library Reference: 29\n"
        "ok\n"
        "dump after.json\n",
        "", "2026-01-15 21:00:00", "LD_LIBRARY_PATH=" + Quote(std::string(NX_LIBRARY_DIR) + "/nx-v29"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_FALSE(fs::exists(File("after.json"))) << "no welcome, no more of the script: the program has ended";
    EXPECT_TRUE(RegistryRecord()) << "the exit is still orderly";
}

TEST_F(AppRun, TapAndDragRecentreAndDragZooms) {
    struct Case {
        const char* name;
        const char* gesture;
        double dx;               // the point centred, right of the old centre
        const char* zoomText;    // shown while dragging
        const char* magnification;
    };
    // Both gestures centre a point 60 pixels from the old centre on the centre row. The tap at x
    // 180 lies 60 right of the middle (x 120) of the 240-pixel screen, and the drag pressed at x
    // 60 lies 60 left of it.
    const Case cases[] = {
        {"tap", "tap 180 160\n", 60, nullptr, "x1"},
        {"drag", "press 60 160\nmove 110 160\nexpect-text Zoom x2 \nrelease 110 160\n", -60, "Zoom x2 ", "x21"},
    };
    for (const Case& c : cases) {
        // Every case starts from the same script and the same centre, altitude 20 and azimuth 180.
        const ProgramRun run = Run(std::string(kStartup) + c.gesture + "dump after.json\n", "--centre 20 180");
        ASSERT_EQ(run.exitCode, 0) << c.name << run.output;
        const std::string text = SkyText("after.json");
        const std::optional<CentreText> centre = ParseCentre(text);
        ASSERT_TRUE(centre) << text;
        const CentreText expected = SkyRightOfCentre(c.dx, 20.0, 180.0, kStartScale);
        // Each coordinate is allowed four arcminutes of tolerance.
        EXPECT_NEAR(centre->azimuth, expected.azimuth, 4.0 / 60) << c.name << ": " << text;
        EXPECT_NEAR(centre->altitude, expected.altitude, 4.0 / 60) << c.name << ": " << text;
        // The magnification appears either between separators or at the very end of the text.
        EXPECT_TRUE(Shows(text, std::string(" | ") + c.magnification + " |") || text.ends_with(c.magnification))
            << c.name << ": " << text;
    }
}

// Find, by every kind of name, in any case and by a word of it, centres the view on the
// object at its place of date and names it; one under the horizon is said to be there.
TEST_F(AppRun, FindCentresOnAnObjectByAnyOfItsNames) {
    const struct {
        const char* typed;
        const char* position;  // the position line of the centre
        const char* title;
    } cases[] = {
        {"VEGA", "Ra:18:38 Dec: 38:48", "Vega"},
        {"alf lyr", "Ra:18:38 Dec: 38:48", "Vega"},
        {"alpha orionis", "Ra:05:57 Dec: 07:25", "Betelgeuse"},
        {"HR 2061", "Ra:05:57 Dec: 07:25", "Betelgeuse"},
        {"58 ori", "Ra:05:57 Dec: 07:25", "Betelgeuse"},
        {"m42", "Ra:05:36 Dec: -5:26", "M42 Orion Nebula"},
        {"orion nebula", "Ra:05:36 Dec: -5:26", "M42 Orion Nebula"},
        {"JUPITER", "Ra:07:24 Dec: 22:19", "Jupiter"},
        {"uma", "Ra:11:08 Dec: 55:12", "Ursa Major (UMa)"},
        {"Ursa", "Ra:11:08 Dec: 55:12", "Ursa Major (UMa)"},
        {"rigil kentaurus", "Ra:14:41 Dec: -60:56", "Below horizon."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case runs the find command, types the name into its field and confirms. The dump
        // must show the centre's position line and the object's name, or the below-horizon notice.
        const ProgramRun run =
            Run(std::string(kStartup) + "command 32910\ntype 1190 " + c.typed + "\nok\ndump found.json\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string text = SkyText("found.json");
        EXPECT_TRUE(Shows(text, c.position)) << text;
        EXPECT_TRUE(Shows(text, c.title)) << text;
    }
}

TEST_F(AppRun, HoldOnJupiterNamesIt) {
    // The hold at 121 160 lands one pixel right of the middle, on Jupiter once it is centred.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32843\n"   // Quick Goto Jupiter: it is in the middle
                               "dump before.json\n"
                               "hold 121 160\n"
                               "expect-text Jupiter\n"
                               "screenshot popup.png\n"
                               "release 121 160\n"
                               "dump after.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The release after a hold moves nothing; the popup stays until the view is presented again.
    EXPECT_EQ(SkyText("after.json"), SkyText("before.json") + " | Jupiter");
}

TEST_F(AppRun, KeysPanAndShiftPansFurther) {
    // Plain arrows pan by one degree and shifted ones by five. The s key then brings the azimuth
    // back to 180 and keeps the altitude, as the expected positions show.
    const ProgramRun run = Run(std::string(kStartup) +
                               "key right\ndump a.json\n"
                               "key right shift\ndump b.json\n"
                               "key left\ndump c.json\n"
                               "key up shift\ndump d.json\n"
                               "key s\ndump e.json\n",
                               "--centre 20 180");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const struct {
        const char* dump;
        const char* position;
    } expected[] = {{"a.json", "Az:181:00 Alt:20:00"},
                    {"b.json", "Az:186:00 Alt:20:00"},
                    {"c.json", "Az:185:00 Alt:20:00"},
                    {"d.json", "Az:185:00 Alt:25:00"},
                    {"e.json", "Az:180:00 Alt:25:00"}};
    for (const auto& e : expected) EXPECT_TRUE(Shows(SkyText(e.dump), e.position)) << e.dump << ": " << SkyText(e.dump);
}

TEST_F(AppRun, ZoomOutFullThenMagX100ShowTheirLabels) {
    // The first zoom command shows x291 and the second x100; the dump taken between them ends with
    // x291.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32790\nexpect-text x291\ndump out.json\n"
                               "command 32807\nexpect-text x100\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(SkyText("out.json").ends_with("x291")) << SkyText("out.json");
}

TEST_F(AppRun, TheClockStepsTheTimeAtEveryTick) {
    // With one hour per ten-second tick, three ticks in thirty seconds carry 21:00 on 15 Jan to
    // midnight on the 16th. Once the clock is toggled off, another thirty seconds change nothing.
    const ProgramRun run = Run(std::string(kStartup) +
                               // One hour every ten seconds.
                               "command 32780\ntype 1063 1\nselect 1061 2\ntype 1065 10\nok\n"
                               "command 32781\n"
                               "dump started.json\n"
                               "wait 30000\n"
                               "expect-text 00:00:00  16 Jan 2026\n"
                               "command 32781\n"
                               "wait 30000\n"
                               "dump stopped.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shows(Read("started.json"), "[Start update checked]"));
    EXPECT_FALSE(Shows(Read("stopped.json"), "[Start update checked]"));
    EXPECT_TRUE(Shows(SkyText("stopped.json"), "00:00:00  16 Jan 2026")) << "stopped, the time stays";
}

TEST_F(AppRun, RealTimeModeFollowsTheDeviceClock) {
    // Seven seconds pass before the clock starts; each tick then reads the device clock
    // (stepping 5 seconds per tick would show 21:00:10 after two ticks).
    const ProgramRun run = Run(std::string(kStartup) +
                               "wait 7000\n"
                               "command 32781\n"
                               "wait 10000\n"
                               "expect-text 21:00:17* 15 Jan 2026\n");
    // The clock starts after seven seconds and ten more pass, so the time read from the device
    // clock is 21:00:17.
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(AppRun, LockedOnTheMoonTheViewFollowsIt) {
    // An hourly clock is started with the view locked on a body. The hold at the centre must then
    // name the Moon, and the two dumps five seconds apart must differ in azimuth by more than five
    // degrees.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32780\ntype 1063 1\nselect 1061 2\nselect 1062 9\nok\n"
                               "command 32781\n"
                               "wait 5000\ndump first.json\n"
                               "wait 5000\ndump second.json\n"
                               "hold 120 160\nexpect-text The Moon\nrelease 120 160\n",
                               "", "2026-01-25 20:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto first = ParseCentre(SkyText("first.json")), second = ParseCentre(SkyText("second.json"));
    ASSERT_TRUE(first && second);
    EXPECT_GT(std::abs(first->azimuth - second->azimuth), 5.0) << "an hour on, the Moon and the view have moved";
}

TEST_F(AppRun, OrreryFromRedInvertedModeAndBackRestoresIt) {
    // In red inverted mode the orrery is drawn in standard colours, and toggling it off again
    // restores the earlier pixels exactly.
    const ProgramRun run = Run(std::string(kStartup) +
                               "screenshot before.png\n"
                               "command 32791\nscreenshot orrery.png\n"
                               "command 32791\nscreenshot after.png\n",
                               "--set colourMode=2 --set invertColours=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto before = gfx::ReadPng(File("before.png").string());
    const auto orrery = gfx::ReadPng(File("orrery.png").string());
    const auto after = gfx::ReadPng(File("after.png").string());
    ASSERT_TRUE(before && orrery && after);
    EXPECT_EQ(before->pixels, after->pixels);
    const auto redOnly = [](const gfx::Surface& s) {
        for (gfx::Colour c : s.pixels)
            if (gfx::GreenOf(c) != 0 || gfx::BlueOf(c) != 0) return false;
        return true;
    };
    EXPECT_TRUE(redOnly(*before)) << "red mode shows only shades of red, the bars included";
    EXPECT_FALSE(redOnly(*orrery)) << "the orrery is drawn in the standard mode";
    // The bottom 26 rows of the 240-wide screen, copied from the end of the pixels, hold the
    // command bar.
    gfx::Surface bar = gfx::MakeSurface(240, 26);
    std::copy(orrery->pixels.end() - 240 * 26, orrery->pixels.end(), bar.pixels.begin());
    EXPECT_FALSE(redOnly(bar)) << "the command bar is no longer red either";
}

TEST_F(AppRun, RedModeReachesTheDialogsAndTheShell) {
    // Red mode must reach the about box, the welcome and the update dialog: no pixel in their
    // screenshots may have any green or blue.
    const ProgramRun run = Run("screenshot about.png\nok\nscreenshot welcome.png\nanswer ok\n"
                               "command 32780\nscreenshot period.png\ncancel\n",
                               "--set colourMode=2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"about.png", "welcome.png", "period.png"}) {
        const auto shot = gfx::ReadPng(File(name).string());
        ASSERT_TRUE(shot) << name;
        int others = 0;
        for (gfx::Colour c : shot->pixels) others += gfx::GreenOf(c) != 0 || gfx::BlueOf(c) != 0;
        EXPECT_EQ(others, 0) << name;
    }
    // The controls take the tinted system colours: an edit box is the dark red of windows,
    // not a bright field that would dazzle an eye used to the dark. (The welcome sequence's
    // Set Time and Date is still open: the minutes' box.)
    const auto setTime = gfx::ReadPng(File("period.png").string());
    ASSERT_TRUE(setTime);
    // A pixel inside the minutes' edit box must be the dark red 40, 0, 0.
    EXPECT_EQ(gfx::SurfacePixel(*setTime, 102, 104), gfx::Rgb(40, 0, 0)) << "inside an edit box";
}

TEST_F(AppRun, SaveAsThenReopenRestoresEverythingTheDocumentHolds) {
    // Time steps of a minute: the second is not in a document, so it must not change.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32780\ntype 1063 1\nselect 1061 1\nok\n"
                               "key right shift\ncommand 32806\ncommand 32787\n"
                               "command 57604\ntype 1152 home\nok\n"
                               "dump saved.json\n"
                               "key left shift\nkey left shift\ncommand 32806\ncommand 32788\ncommand 32788\n"
                               "command 32791\ndump changed.json\n"
                               "command 57601\nselect 1120 0\nok\n"
                               "dump reopened.json\n"
                               "command 57665\n",
                               "--centre 20 180");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The saved document must be exactly one settings record long.
    const std::string document = Read("device/My Documents/home.nxs");
    ASSERT_EQ(document.size(), kSettingsRecordSize) << run.output;
    // Changing the time, the pan, the outlines and the orrery alters the view, and reopening the
    // document brings back the saved one.
    EXPECT_NE(SkyText("changed.json"), SkyText("saved.json"));
    EXPECT_EQ(SkyText("reopened.json"), SkyText("saved.json"));
    // One step of a minute and a shifted pan of five degrees give 21:01:00 and azimuth 185.
    EXPECT_TRUE(Shows(SkyText("saved.json"), "21:01:00  15 Jan 2026 | Az:185:00 Alt:20:00")) << SkyText("saved.json");
    EXPECT_TRUE(Shows(Read("saved.json"), "[Toggle Outlines checked]"));
    EXPECT_TRUE(Shows(Read("reopened.json"), "[Toggle Outlines checked]"));
    // At exit the registry holds what the document holds: place, time, view and switches.
    const std::optional<SettingsRecord> record = RegistryRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(std::string(record->bytes.begin(), record->bytes.end()), document);
}

TEST_F(AppRun, TimerRefusalsAreReportedWithTheirTexts) {
    // An interval of more than about 24 days is beyond the window timers.
    const ProgramRun refused = Run(std::string(kStartup) +
                                   "command 32781\nexpect-text Error 2\nexpect-text Timer could not be started.\n"
                                   "answer ok\ndump after.json\n",
                                   "--set updateIntervalSeconds=3000000");
    ASSERT_EQ(refused.exitCode, 0) << refused.output;
    // 3000000 seconds is about 34.7 days, beyond the limit, so starting the clock reports Error 2
    // and leaves it stopped.
    EXPECT_FALSE(Shows(Read("after.json"), "[Start update checked]")) << "the clock stays stopped";

    // Here the clock is already running when an interval of 9999999 seconds is typed. The result
    // is Error 1, and the clock stays marked running.
    const ProgramRun restart = Run(std::string(kStartup) +
                                   "command 32781\n"
                                   "command 32780\ntype 1065 9999999\nok\n"
                                   "expect-text Error 1\nanswer ok\ndump after.json\n");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_TRUE(Shows(Read("after.json"), "[Start update checked]")) << "marked running without ticks";
}

TEST_F(AppRun, PeriodSettingsTakeTypedValuesOnOkAndNothingOnCancel) {
    struct Case {
        const char* name;
        const char* dialog;
        const char* afterAdvance;  // the time after one Time Advance
    };
    // Cancel keeps the five-second step. A typed 250, beyond the arrows' range, is taken as it
    // stands, giving 21:04:10. One month steps thirty days, from 15 Jan to 14 Feb.
    const Case cases[] = {
        {"cancel", "type 1063 7\nselect 1061 3\nclick 1023\ncancel\n", "21:00:05  15 Jan 2026"},
        {"beyond the arrows' range", "type 1063 250\nok\n", "21:04:10  15 Jan 2026"},
        {"Real Time Mode", "type 1063 7\nselect 1061 3\nclick 1023\nok\n", "21:00:05  15 Jan 2026"},
        {"months of 30 days", "type 1063 1\nselect 1061 4\nok\n", "21:00:00  14 Feb 2026"},
    };
    for (const Case& c : cases) {
        const ProgramRun run =
            Run(std::string(kStartup) + "command 32780\n" + c.dialog + "command 32787\ndump after.json\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << run.output;
        EXPECT_TRUE(Shows(SkyText("after.json"), c.afterAdvance)) << c.name << ": " << SkyText("after.json");
    }
}

// The clock keeps to the years 1601 to 9999: a step beyond them is refused with a message,
// the running clock stops, and the document saved at the edge opens again.
TEST_F(AppRun, TheClockStopsAtTheEdgeOfItsCalendar) {
    // Steps of a year, four thousand each: the first tick reaches 6026, and the second would pass
    // 9999 and is refused. Of the two backward steps, the first returns to 15 Jan 2026 and the
    // second, below 1601, is refused.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32780\ntype 1063 4000\nselect 1061 5\nok\n"
                               "command 32781\nwait 5000\nexpect-text 6026\nwait 5000\n"
                               "expect-text outside the years 1601 to 9999\nanswer ok\n"
                               "wait 10000\ndump stopped.json\n"
                               "command 32788\ncommand 32788\n"
                               "expect-text outside the years 1601 to 9999\nanswer ok\ndump back.json\n"
                               "command 32787\n"
                               "command 57604\ntype 1152 edge\nok\n"
                               "command 57601\nselect 1120 0\nok\ndump reopened.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Steps of 365.25 days: four thousand of them run a month ahead of the calendar's years.
    EXPECT_TRUE(Shows(SkyText("stopped.json"), "14 Feb 6026")) << SkyText("stopped.json");
    EXPECT_FALSE(Shows(Read("stopped.json"), "[Start update checked]")) << "the clock has stopped";
    EXPECT_TRUE(Shows(SkyText("back.json"), "15 Jan 2026")) << SkyText("back.json");
    // The document saved at 6026 opens again without any message box.
    EXPECT_FALSE(Shows(Read("reopened.json"), "MessageBox")) << Read("reopened.json");
    EXPECT_TRUE(Shows(SkyText("reopened.json"), "14 Feb 6026")) << SkyText("reopened.json");
}

TEST_F(AppRun, PeriodSettingsRefuseAnIntervalBelowOneSecond) {
    // A document keeps no interval of 0, so the dialog takes none: the clock keeps ticking
    // every five seconds, and the document saved afterwards opens again.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32780\ntype 1065 0\nok\n"
                               "expect-text Please enter a whole number between 1 and 2147483647.\nanswer ok\n"
                               "expect-text Set Update Parameters\ncancel\n"
                               "command 32781\nwait 5000\nexpect-text 21:00:05* 15 Jan 2026\ncommand 32781\n"
                               "command 57604\ntype 1152 ticks\nok\n"
                               "command 57601\nselect 1120 0\nok\ndump reopened.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The document saved after the refused interval opens without a message box and keeps the
    // start-up date.
    EXPECT_FALSE(Shows(Read("reopened.json"), "MessageBox")) << Read("reopened.json");
    EXPECT_TRUE(Shows(SkyText("reopened.json"), "15 Jan 2026")) << SkyText("reopened.json");
}

TEST_F(AppRun, OptionsAreRefusedWhileTheOrreryIsShown) {
    // While the orrery is shown, the display options command brings only a refusal.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 32791\ncommand 32784\n"
                               "expect-text Please don't adjust the display settings\nanswer ok\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The file dialogs are full-screen dialogs like every other: the taskbar shows their title
// and "ok" instead of the sky's text lines.
TEST_F(AppRun, OpenAndSaveAsShowTheirTitlesAndOk) {
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 57601\nexpect-text Open | ok\ncancel\n"
                               "command 57604\nexpect-text Save As | ok\ncancel\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(AppRun, HelpStartsTheHelpViewerAtItsContents) {
    // The program looks for its help viewer beside itself: a copy of it in the test's
    // folder, first alone, then with a stand-in viewer that writes down how it was started.
    const fs::path program = File("noctaris");
    fs::copy_file(NOCTARIS_PROGRAM, program);
    // The script presses F1 and then gives a second help command, and a short wait lets each start
    // go through.
    std::ofstream(File("help.script")) << kStartup << "key f1\ncommand 57670\nwait 100\ndump after.json\n";
    const std::string run = "cd " + Quote(folder_.string()) + " && " + Quote(program.string()) +
                            " --headless --device-root " + Quote(Device().string()) + " --script help.script";
    // Without a viewer beside the program, the run still exits 0 and finishes its script.
    const ProgramRun alone = RunCommand(run);
    ASSERT_EQ(alone.exitCode, 0) << "no viewer is no error: " << alone.output;
    EXPECT_TRUE(fs::exists(File("after.json")));

    const fs::path viewer = File("peghelp");
    // The script written as peghelp appends its arguments and two environment variables to
    // help.txt.
    std::ofstream(viewer) << "#!/bin/sh\necho \"$@ $NOCTARIS_DEVICE_ROOT $NOCTARIS_HEADLESS\" >> '"
                          << File("help.txt").string() << "'\n";
    fs::permissions(viewer, fs::perms::owner_all);
    const ProgramRun helped = RunCommand(run);
    ASSERT_EQ(helped.exitCode, 0) << helped.output;
    // Each start writes the contents topic, the device root and the headless variable's value, 1.
    const std::string expected = "NX2000.htp#Main_Contents " + Device().string() + " 1\n";
    // The viewer runs apart from the program, so the file is polled for up to five seconds (100 ×
    // 50 ms) until both lines are there.
    for (int i = 0; i < 100 && Read("help.txt").size() < 2 * expected.size(); ++i) ::usleep(50000);
    EXPECT_EQ(Read("help.txt"), expected + expected) << "F1 and File, Help";
}

TEST_F(AppRun, ASecondStartAsksTheRunningOneAndEndsAtOnce) {
    const platform::MachineRoot device{Device(), platform::MachineKind::Device};
    // Holding the claim on this device root makes the next start on it find a running program.
    auto running = platform::RunningInstance::Claim(device, "Noctaris");
    ASSERT_TRUE(running);
    const ProgramRun second = Run("dump second.json\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(fs::exists(File("second.json"))) << "no window, no welcome sequence";
    EXPECT_FALSE(RegistryRecord()) << "nothing written";
    EXPECT_TRUE((*running)->TakeShowRequest()) << "the running one was asked to come to the front";

    // Another device is another handheld: it runs side by side.
    std::ofstream(File("start.script")) << kStartup;
    // A different device root is not covered by the claim, so that start runs and writes its own
    // registry.
    const ProgramRun other = RunCommand(Quote(NOCTARIS_PROGRAM) + " --headless --device-root " +
                                        Quote(File("other").string()) + " --script " + Quote(File("start.script").string()));
    EXPECT_EQ(other.exitCode, 0) << other.output;
    EXPECT_TRUE(fs::exists(File("other/registry.txt")));

    // Once the running one has gone, even killed, the next start runs.
    running.value.reset();
    // Once the claim is released, a start on the same root runs normally.
    const ProgramRun next = Run(std::string(kStartup) + "dump next.json\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(fs::exists(File("next.json")));
}

// Every command of the menus, the command bar and the keys reaches its handler: each one's
// dialog, message, check mark or change of the view shows.
TEST_F(AppRun, EveryCommandReachesItsHandler) {
    // Each command is followed by the text that proves its handler ran. The taps at y 307 open a
    // menu from the bottom bar, and the tap at 90 162 picks the legend.
    const ProgramRun run = Run(std::string(kStartup) +
                               "command 57664\nexpect-text Library Reference: 31\nok\n"
                               "command 32771\nexpect-text Set Time and Date\ncancel\n"
                               "command 32774\nexpect-text Set Location\ncancel\n"
                               "command 32776\nexpect-text Goto Object\ncancel\n"
                               "command 32779\nexpect-text Goto RA/Declination\ncancel\n"
                               "command 32778\nexpect-text Goto Altitude/Azimuth\ncancel\n"
                               "command 32780\nexpect-text Set Update Parameters\ncancel\n"
                               "command 32784\nexpect-text Display Options\ncancel\n"
                               "command 32783\nexpect-text Ephemeris\nok\n"
                               "command 32901\nexpect-text Lunar Calendar\nok\n"
                               "command 32782\nexpect-text Moons of Jupiter\nok\n"
                               "command 57601\nexpect-text My Documents\ncancel\n"
                               "command 57604\nexpect-text My Documents\ncancel\n"
                               // The legend through the Views menu, its item ticked while shown.
                               "tap 50 307\ntap 90 162\nexpect-text Magnitudes\n"
                               "tap 50 307\nexpect-text Magnitude Legend [checked]\ntap 90 162\n"
                               "command 32786\nexpect-text Magnitudes\ncommand 32786\n"
                               "command 32791\nexpect-text Orbits not drawn to scale\ncommand 32791\n"
                               "command 32815\nexpect-text x25\ncommand 32900\nexpect-text x50\n"
                               "command 32816\nexpect-text x75\ncommand 32805\nexpect-text x1\n"
                               "command 32789\nexpect-text x100\n"
                               "command 32795\nexpect-text Alt:90:00\ncommand 32794\nexpect-text Alt:00:00\n"
                               "command 32798\nexpect-text Az:180:00\ncommand 32799\nexpect-text Az:090:00\n"
                               "command 32804\nexpect-text Az:270:00\ncommand 32797\nexpect-text Az:000:00\n"
                               "command 32796\nexpect-text Az:000:00 Alt:05:00\n"
                               "command 32787\nexpect-text 21:00:05\ncommand 32788\ncommand 32788\n"
                               "expect-text 20:59:55\ncommand 32777\nexpect-text 21:00:00\n"
                               "command 32806\nexpect-text [Toggle Outlines checked]\n"
                               "command 32823\ndump labels.json\n"
                               "command 32781\nexpect-text [Start update checked]\ncommand 32781\n"
                               "hold 133 307\nexpect-text Start update\nrelease 133 307\n"
                               "key f1\nwait 100\n"
                               "command 57600\nexpect-text Az:000:00 Alt:05:00\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // After the labels command, the labels item must not be checked.
    EXPECT_FALSE(Shows(Read("labels.json"), "[Toggle Labels checked]"));
}

// The extension library's test builds: a label the library rewrites, a picture it draws.
TEST_F(AppRun, TheExtensionLibraryRewritesThePopupAndDrawsPictures) {
    // M42's place, through the Goto RA/Declination dialog, with the Messier objects shown.
    const std::string toM42 = std::string(kStartup) +
                              "command 32779\ntype 1041 5\ntype 1043 35\ntype 1045 17\n"
                              "type 1047 -5\ntype 1049 23\ntype 1051 28\nok\n";
    // The stock library names M42 as a Messier object under a hold at the centre, and the nx-label
    // build replaces that text.
    const ProgramRun stock = Run(toM42 + "hold 120 160\nexpect-text Messier object: M42\nrelease 120 160\n",
                                 "--set showMessier=1");
    EXPECT_EQ(stock.exitCode, 0) << stock.output;
    const std::string library = "LD_LIBRARY_PATH=" + Quote(std::string(NX_LIBRARY_DIR) + "/nx-label");
    const ProgramRun label = Run(toM42 + "hold 120 160\nexpect-text M42 seen through nx\nrelease 120 160\n",
                                 "--set showMessier=1", "2026-01-15 21:00:00", library);
    EXPECT_EQ(label.exitCode, 0) << label.output;

    // The pictures build logs its calls, and holding on Jupiter must log an NxDrawSolar call with
    // the arguments shown.
    const std::string pictures = "NX_CALL_LOG=" + Quote(File("calls.log").string()) + " LD_LIBRARY_PATH=" +
                                 Quote(std::string(NX_LIBRARY_DIR) + "/nx-pictures");
    const ProgramRun jupiter = Run(std::string(kStartup) + "command 32843\nhold 121 160\nexpect-text Jupiter\n"
                                   "screenshot jupiter.png\nrelease 121 160\n",
                                   "", "2026-01-15 21:00:00", pictures);
    EXPECT_EQ(jupiter.exitCode, 0) << jupiter.output;
    EXPECT_TRUE(Shows(Read("calls.log"), "NxDrawSolar 4 1")) << Read("calls.log");
}

// Exit code 2 is expected in three cases: a script that does not exist, an unknown command
// (reported with its line), and --render combined with --script.
TEST_F(AppRun, BadScriptsAndCombinationsAreRefused) {
    EXPECT_EQ(RunCommand(Quote(NOCTARIS_PROGRAM) + " --headless --script " + Quote(File("none.txt").string())).exitCode, 2);
    std::ofstream(File("bad.script")) << "frobnicate 1 2\n";
    const ProgramRun bad = RunCommand(Quote(NOCTARIS_PROGRAM) + " --headless --script " + Quote(File("bad.script").string()));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(Shows(bad.output, "line 1: unknown command")) << bad.output;
    std::ofstream(File("good.script")) << "ok\n";
    EXPECT_EQ(RunCommand(Quote(NOCTARIS_PROGRAM) + " --render " + Quote(File("x.png").string()) + " --script " +
                         Quote(File("good.script").string()))
                  .exitCode,
              2);
}

}  // namespace
