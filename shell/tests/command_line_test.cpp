/*
 * Checks the command-line parser and the settings assignments it produces. ParseCommandLine turns
 * an argument list into a CommandLineParse that holds either a CommandLine or an error text, never
 * used together here: tests read the CommandLine on success and look only for an expected fragment
 * of the error on failure. Assignments from --set are only parsed and stored in order; a test
 * applies them to a Settings with ApplySettingAssignment, one by one. Other tests cover the
 * ephemeris range and step, the length of echoed input in errors, and the usage text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "shell/command_line.h"
#include "settings/settings.h"

namespace {

// Fails the current test and shows the parser's error when parsing fails, but still returns a
// default CommandLine, so the expectations that follow fail on their values instead of reading an
// empty optional.
CommandLine ParseGood(const std::vector<std::string>& args) {
    CommandLineParse parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine.has_value()) << parsed.error;
    return parsed.commandLine.value_or(CommandLine{});
}

TEST(CommandLine, ParsesEveryOption) {
    // The trailing "home.nxs" is the document, which must be the last argument; "--centre -0.5
    // 270" gives altitude then azimuth, and its leading dash is read as a negative number, not as
    // an option. 2024-02-29 is accepted because 2024 is a leap year.
    const CommandLine c = ParseGood({"--set", "latitude=51.5", "--set", "showMilkyWay=1", "--set", "colourMode=2",
                                     "--clock", "2024-02-29 23:59:58", "--device-root", "/tmp/dev", "--headless",
                                     "--scale", "3", "--ephemeris", "--render", "out.png", "--centre", "-0.5", "270",
                                     "--field-scale", "0.5", "--script", "s.txt", "--save-document", "a.nxs",
                                     "home.nxs"});
    // Three --set options give three assignments in the order given; only the first is checked in
    // detail here.
    ASSERT_EQ(c.assignments.size(), 3u);
    EXPECT_EQ(c.assignments[0].name, "latitude");
    EXPECT_EQ(c.assignments[0].value, 51.5);
    ASSERT_TRUE(c.clock);
    EXPECT_EQ(c.clock->year, 2024);
    EXPECT_EQ(c.clock->month, 2);
    EXPECT_EQ(c.clock->day, 29);
    EXPECT_EQ(c.clock->hour, 23);
    EXPECT_EQ(c.clock->minute, 59);
    EXPECT_EQ(c.clock->second, 58);
    EXPECT_EQ(c.deviceRoot, "/tmp/dev");
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.scale, 3);
    EXPECT_TRUE(c.ephemeris);
    EXPECT_EQ(c.renderPath, "out.png");
    ASSERT_TRUE(c.centre);
    EXPECT_EQ(c.centre->altitudeDegrees, -0.5);
    EXPECT_EQ(c.centre->azimuthDegrees, 270.0);
    EXPECT_EQ(c.fieldScale, 0.5);
    EXPECT_EQ(c.scriptPath, "s.txt");
    EXPECT_EQ(c.saveDocumentPath, "a.nxs");
    EXPECT_EQ(c.documentPath, "home.nxs");
    EXPECT_FALSE(c.help);

    // An empty argument list is a successful parse with no document and no clock.
    const CommandLine empty = ParseGood({});
    EXPECT_FALSE(empty.documentPath);
    EXPECT_FALSE(empty.clock);
    EXPECT_TRUE(ParseGood({"--help"}).help);
}

// The list mixes doubles, 16- and 32-bit integers and display switches, and names lockTarget
// twice; "colourMode=+1" shows that a leading plus sign is accepted.
TEST(CommandLine, AssignmentsApplyInOrderToVariablesOfEveryTypeAndToSwitches) {
    const CommandLine c = ParseGood({"--set", "latitude=-33.25", "--set", "zoneOffsetMinutes=840", "--set",
                                     "longitudeEast=1", "--set", "updateStepCount=-2000000", "--set",
                                     "colourMode=+1", "--set", "showMilkyWay=1", "--set", "showStars=0", "--set",
                                     "viewAltitudeMinutes=-30", "--set", "lockTarget=3", "--set", "lockTarget=9"});
    Settings s;
    // showStars starts at 1, so the later "showStars=0" is seen to clear a switch rather than
    // leave a default in place.
    s.displayFlags[DisplayFlag::showStars] = 1;
    // Assignments are applied in list order, so lockTarget first gets 3 and then 9.
    for (const SettingAssignment& a : c.assignments) ApplySettingAssignment(s, a);
    EXPECT_EQ(s.latitude, -33.25);
    EXPECT_EQ(s.zoneOffsetMinutes, 840);
    EXPECT_EQ(s.longitudeEast, 1);
    EXPECT_EQ(s.updateStepCount, -2000000);
    EXPECT_EQ(s.colourMode, 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::showMilkyWay], 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::showStars], 0);
    EXPECT_EQ(s.viewAltitudeMinutes, -30);
    EXPECT_EQ(s.lockTarget, 9) << "the last assignment wins";
}

// The names users and documents know: each settings variable reaches its own
// field, and each display switch name reaches its entry number and no other.
TEST(CommandLine, EverySettingsVariableAndDisplaySwitchIsAssignableByName) {
    // One row per variable: the assignment text, a reader that widens the field to double so
    // integer and floating fields fit one table, and the value expected after applying it. The
    // capture-free lambdas below convert to this function pointer.
    struct Variable {
        const char* assignment;
        double (*read)(const Settings&);
        double expected;
    };
    const Variable variables[] = {
        {"latitude=-12.5", [](const Settings& s) -> double { return s.latitude; }, -12.5},
        {"longitude=100.25", [](const Settings& s) -> double { return s.longitude; }, 100.25},
        {"zoneOffsetMinutes=-300", [](const Settings& s) -> double { return s.zoneOffsetMinutes; }, -300},
        {"daylightSaving=1", [](const Settings& s) -> double { return s.daylightSaving; }, 1},
        {"latitudeNorth=0", [](const Settings& s) -> double { return s.latitudeNorth; }, 0},
        {"longitudeEast=0", [](const Settings& s) -> double { return s.longitudeEast; }, 0},
        {"updateIntervalSeconds=60", [](const Settings& s) -> double { return s.updateIntervalSeconds; }, 60},
        {"updateStepCount=12", [](const Settings& s) -> double { return s.updateStepCount; }, 12},
        {"updateUnit=4", [](const Settings& s) -> double { return s.updateUnit; }, 4},
        {"lockTarget=9", [](const Settings& s) -> double { return s.lockTarget; }, 9},
        {"starCountSetting=6", [](const Settings& s) -> double { return s.starCountSetting; }, 6},
        {"colourMode=2", [](const Settings& s) -> double { return s.colourMode; }, 2},
        {"viewAltitudeDegrees=-45", [](const Settings& s) -> double { return s.viewAltitudeDegrees; }, -45},
        {"viewAltitudeMinutes=17", [](const Settings& s) -> double { return s.viewAltitudeMinutes; }, 17},
        {"viewAzimuthDegrees=270", [](const Settings& s) -> double { return s.viewAzimuthDegrees; }, 270},
        {"viewAzimuthMinutes=-8", [](const Settings& s) -> double { return s.viewAzimuthMinutes; }, -8},
    };
    // Each assignment is parsed alone and applied to a fresh Settings, so the check shows which
    // field that one name reached.
    for (const Variable& v : variables) {
        const CommandLine c = ParseGood({"--set", v.assignment});
        ASSERT_EQ(c.assignments.size(), 1u) << v.assignment;
        Settings s;
        ApplySettingAssignment(s, c.assignments[0]);
        EXPECT_EQ(v.read(s), v.expected) << v.assignment;
    }

    // Entries 16, 35 and 41 have no function and no name.
    const std::pair<const char*, std::size_t> switches[] = {
        {"solidHorizon", 0},       {"showStars", 1},          {"showPlanets", 2},
        {"showSights", 3},         {"showCompassPoints", 4},  {"showLabels", 5},
        {"invertColours", 6},      {"showTimeAndPosition", 7}, {"showMessier", 8},
        {"smallFont", 9},          {"hideBelowHorizon", 10},  {"showSunMoon", 11},
        {"showOutlines", 12},      {"showTipAtStart", 13},    {"sunMoonToScale", 14},
        {"showGauge", 15},         {"latitudeNorthCopy", 17}, {"longitudeEastCopy", 18},
        {"showTrees", 19},         {"showPictures", 20},      {"cursorPadTimeZoom", 21},
        {"showGrid", 22},          {"hourglassCursor", 23},   {"colourStars", 24},
        {"realisticMoon", 25},     {"showEcliptic", 26},      {"redModeBit", 27},
        {"monochromeModeBit", 28}, {"starsPageEnabled", 29},  {"orreryMode", 30},
        {"starchart", 31},         {"showMilkyWay", 32},      {"smartStar", 33},
        {"externalObjects", 34},   {"userObjectsReady", 36},  {"firstRun", 37},
        {"colourCapable", 38},     {"realTimeMode", 39},      {"noStretchBlt", 40},
    };
    // Each switch is set to 1 on a fresh Settings and the whole entry array compared, so an entry
    // other than the named one changing, or a fresh Settings not starting at all zeros, fails the
    // check.
    for (const auto& [name, entry] : switches) {
        const CommandLine c = ParseGood({"--set", std::string(name) + "=1"});
        ASSERT_EQ(c.assignments.size(), 1u) << name;
        Settings s;
        ApplySettingAssignment(s, c.assignments[0]);
        std::array<uint8_t, kDisplayFlagCount> expected{};
        expected[entry] = 1;
        EXPECT_EQ(s.displayFlags.entries, expected) << name;
    }
}

// --object is accepted only together with --ephemeris; each object keeps the name as typed while
// resolving to a catalogue object.
TEST(CommandLine, ObjectsKeepTheirOrderAndTheNameGiven) {
    const CommandLineParse parse = ParseCommandLine({"--ephemeris", "--object", "vega", "--object", "M 31"});
    ASSERT_TRUE(parse.commandLine) << parse.error;
    ASSERT_EQ(parse.commandLine->objects.size(), 2u);
    EXPECT_EQ(parse.commandLine->objects[0].name, "vega");
    // The stored name stays "vega" while the resolved object's title is "Vega", so name lookup
    // here ignores letter case.
    EXPECT_EQ(SkyObjectTitle(parse.commandLine->objects[0].object), "Vega");
    // "M 31" resolves to the messier object numbered 30, one below the number typed.
    EXPECT_EQ(parse.commandLine->objects[1].object, (SkyObject{SkyObjectKind::messier, 30}));
}

// Each case need only have its fragment somewhere in the error text. Ranges are checked after the
// integer width: zoneOffsetMinutes=40000 fails as too large for 16 bits, while -780 fits 16 bits
// and fails only the -720 to 840 range. The clock cases reject 2024-02-30, 2023-02-29 (not a leap
// year) and the hour 24. From 2000 to 2026 in 1-second steps is about 26 × 31,536,000 ≈ 820
// million instants, well over the 10,000,000 limit.
TEST(CommandLine, RefusesBadArgumentsNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string expectedInError;
    };
    const Case cases[] = {
        {{"--set", "latitud=5"}, "unknown setting name \"latitud\""},
        {{"--ephemeris", "--object", "Nowhere"}, "no object is named \"Nowhere\""},
        {{"--ephemeris", "--object"}, "--object needs an object's name"},
        {{"--object", "Vega"}, "it needs --ephemeris"},
        {{"--set", "latitude"}, "expected NAME=VALUE"},
        {{"--set", "latitude=north"}, "\"north\" is not a number"},
        {{"--set", "latitude="}, "\"\" is not a number"},
        {{"--set", "latitude=nan"}, "is not a number"},
        {{"--set", "latitude=91"}, "latitude must lie between -90 and 90"},
        {{"--set", "longitude=-180.5"}, "longitude must lie between -180 and 180"},
        {{"--set", "colourMode=3"}, "colourMode must lie between 0 and 2"},
        {{"--set", "colourMode=1.5"}, "\"1.5\" is not a whole number"},
        {{"--set", "starCountSetting=7"}, "starCountSetting must lie between 0 and 6"},
        {{"--set", "lockTarget=-1"}, "lockTarget must lie between 0 and 10"},
        {{"--set", "updateUnit=6"}, "updateUnit must lie between 0 and 5"},
        {{"--set", "updateIntervalSeconds=0"}, "updateIntervalSeconds must lie between 1 and"},
        {{"--set", "zoneOffsetMinutes=40000"}, "signed 16-bit integer and cannot hold 40000"},
        {{"--set", "zoneOffsetMinutes=-780"}, "zoneOffsetMinutes must lie between -720 and 840"},
        {{"--set", "zoneOffsetMinutes=845"}, "zoneOffsetMinutes must lie between -720 and 840"},
        {{"--set", "updateStepCount=2147483648"}, "signed 32-bit integer and cannot hold 2147483648"},
        {{"--set", "updateStepCount=99999999999999999999"}, "cannot hold"},
        {{"--set", "showMilkyWay=2"}, "display switch showMilkyWay takes 0 or 1"},
        {{"--set", "showMilkyWay=yes"}, "takes 0 or 1"},
        {{"--set", "colourMode=+-1"}, "\"+-1\" is not a whole number"},
        {{"--set", "latitude=1e400"}, "is not a number"},
        {{"--set"}, "--set needs NAME=VALUE"},
        {{"--clock", "2024-02-30 10:00:00"}, "--clock: invalid clock reading \"2024-02-30 10:00:00\""},
        {{"--clock", "2023-02-29 10:00:00"}, "--clock: invalid clock reading"},
        {{"--clock", "2024-01-01 24:00:00"}, "--clock: invalid clock reading"},
        {{"--clock", "tomorrow"}, "--clock: invalid clock reading \"tomorrow\": expected \"YYYY-MM-DD HH:MM:SS\""},
        {{"--clock"}, "--clock needs"},
        {{"--scale", "0"}, "--scale: \"0\" is not a whole number from 1 to 8"},
        {{"--scale", "2x"}, "--scale"},
        {{"--centre", "95", "10"}, "--centre: the altitude must lie between -90 and 90"},
        {{"--centre", "10", "361"}, "--centre: the azimuth must lie between 0 and 360"},
        {{"--centre", "10"}, "--centre needs"},
        {{"--field-scale", "5"}, "--field-scale: the field scale must lie between 0.01 and 2"},
        {{"--render", ""}, "--render needs a PNG file name, not an empty text"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--ephemeris", "--from", "2026-01-01 00:00:00"}, "--from and --to go together"},
        {{"--ephemeris", "--to", "2026-01-01 00:00:00"}, "--from and --to go together"},
        {{"--ephemeris", "--step", "1d"}, "--from and --to go together"},
        {{"--from", "2026-01-01 00:00:00", "--to", "2026-02-01 00:00:00"}, "belong to --ephemeris"},
        {{"--ephemeris", "--clock", "2026-01-01 00:00:00", "--from", "2026-01-01 00:00:00", "--to",
          "2026-02-01 00:00:00"},
         "--clock cannot be combined with --from and --to"},
        {{"--ephemeris", "--from", "2026-02-01 00:00:00", "--to", "2026-01-31 23:59:59"}, "--to lies before --from"},
        {{"--ephemeris", "--from", "2026-02-30 00:00:00"}, "--from: invalid clock reading"},
        {{"--ephemeris", "--to", "noon"}, "--to: invalid clock reading \"noon\""},
        {{"--ephemeris", "--from", "2000-01-01 00:00:00", "--to", "2026-01-01 00:00:00", "--step", "1s"},
         "give more than 10000000 instants"},
        {{"--step", "0d"}, "--step: \"0d\" is not a step"},
        {{"--step", "1w"}, "--step: \"1w\" is not a step"},
        {{"--step", "1.5h"}, "is not a step"},
        {{"--step", "-2m"}, "is not a step"},
        {{"--step", "d"}, "is not a step"},
        {{"--step", "99999999999999999999s"}, "is not a step"},
        {{"--step"}, "--step needs"},
        {{"a.nxs", "--headless"}, "the document \"a.nxs\" must be the last argument"},
        {{"a.nxs", "b.nxs"}, "must be the last argument"},
    };
    // Every case must fail; the first argument is printed to tell the cases apart in a failure.
    for (const Case& c : cases) {
        const CommandLineParse parsed = ParseCommandLine(c.args);
        EXPECT_FALSE(parsed.commandLine.has_value()) << c.args[0];
        // A substring search, so the error may carry more context than the fragment, such as the
        // expected clock form.
        EXPECT_NE(parsed.error.find(c.expectedInError), std::string::npos)
            << "error \"" << parsed.error << "\" should contain \"" << c.expectedInError << "\"";
    }
}

TEST(CommandLine, EphemerisTableTakesFromToAndStep) {
    struct Case {
        std::vector<std::string> stepArgs;
        long long stepSeconds;
    };
    // Without --step the step is one day, 86400 seconds; "6h" is 6 × 3600 = 21600, "15m" is 15 ×
    // 60 = 900 and "90s" stays 90.
    const Case cases[] = {{{}, 86400}, {{"--step", "1d"}, 86400}, {{"--step", "6h"}, 21600},
                          {{"--step", "15m"}, 900},  {{"--step", "90s"}, 90}};
    for (const Case& c : cases) {
        // The same range with each step; the time of day in --to is kept, so the range need not be
        // a whole number of steps.
        std::vector<std::string> args = {"--ephemeris", "--from", "2026-01-01 00:00:00", "--to", "2026-12-31 12:30:00"};
        args.insert(args.end(), c.stepArgs.begin(), c.stepArgs.end());
        const CommandLineParse parsed = ParseCommandLine(args);
        ASSERT_TRUE(parsed.commandLine) << parsed.error;
        ASSERT_TRUE(parsed.commandLine->ephemerisRange);
        const EphemerisRange& range = *parsed.commandLine->ephemerisRange;
        EXPECT_EQ(range.from, (platform::ClockReading{2026, 1, 1, 0, 0, 0}));
        EXPECT_EQ(range.to, (platform::ClockReading{2026, 12, 31, 12, 30, 0}));
        EXPECT_EQ(range.stepSeconds, c.stepSeconds);
    }
    // --ephemeris alone parses successfully and has no range, since --from and --to are both
    // absent.
    EXPECT_FALSE(ParseCommandLine({"--ephemeris"}).commandLine->ephemerisRange);
}

// Whether the reading is not a date at all, an impossible date, an out-of-range month or year, or
// empty, the expected form may appear in the error at most once, never repeated.
TEST(CommandLine, AClockErrorGivesTheExpectedFormOnce) {
    for (const char* reading : {"tomorrow", "2024-02-30 10:00:00", "2024-13-01 10:00:00", "1500-01-01 00:00:00", ""}) {
        const std::string error = ParseCommandLine({"--clock", reading}).error;
        const std::string form = "YYYY-MM-DD HH:MM:SS";
        const std::size_t first = error.find(form);
        // Passes when the form is absent or when a second search after its first place finds
        // nothing.
        EXPECT_TRUE(first == std::string::npos || error.find(form, first + 1) == std::string::npos) << error;
    }
}

// Outside input echoed in an error is cut to a readable length, whatever its size.
TEST(CommandLine, ErrorsEchoAnExcerptOfLongArguments) {
    // Ten mebibytes of the digit 7, fed as a setting value, a setting name, an option, an option
    // argument and a misplaced document.
    const std::string huge(10 * 1024 * 1024, '7');
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--set", "latitude=" + huge + "x"}, {"--set", huge + "=1"},
          {"--set", "updateStepCount=" + huge}, {"--set", "showStars=" + huge}, {"--clock", huge}, {"--scale", huge},
          {"--centre", huge + "x", "1"}, {"--field-scale", huge}, {"--" + huge}, {huge, "a.nxs"}}) {
        const CommandLineParse parsed = ParseCommandLine(args);
        ASSERT_FALSE(parsed.commandLine.has_value());
        // The error stays under 400 characters and holds the leading sevens followed by "...", so
        // the echo is a cut excerpt of the input rather than the whole of it.
        EXPECT_LT(parsed.error.size(), 400u) << parsed.error.substr(0, 200);
        EXPECT_NE(parsed.error.find("7777..."), std::string::npos) << parsed.error.substr(0, 200);
    }
}

TEST(CommandLine, UsageListsTheOptionsAndEveryAssignableName) {
    // The usage text gives each variable with its range, in forms such as "colourMode: 0 to 2" and
    // "latitude: number -90 to 90", and lists display switch names.
    const std::string usage = CommandLineUsage();
    for (const char* text : {"--set NAME=VALUE", "--ephemeris", "--clock", "--device-root", "colourMode: 0 to 2",
                             "latitude: number -90 to 90", "showMilkyWay", "smartStar"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
}

}  // namespace
