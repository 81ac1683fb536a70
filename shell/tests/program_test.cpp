// Runs the built noctaris program and checks exit codes and output.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/system/tests/address_sanitizer_build.h"
#include "platform/system/tests/memory_limit_runs.h"
#include "settings/settings_record.h"
#include "settings/tests/temp_folder.h"
#include "shell/tests/app_run.h"

namespace {

using app_testing::ProgramRun;

// The program path is wrapped in single quotes so a path with spaces reaches the shell as one
// word. The arguments are appended unquoted, so each caller quotes its own paths and values, as
// the save and load tests do.
ProgramRun RunProgram(const std::string& arguments) {
    return app_testing::RunCommand(std::string("'") + NOCTARIS_PROGRAM + "' " + arguments);
}

// Two kinds of bad setting both end with status 2 and a message naming the problem: a value
// outside its range, and a name the program does not know.
TEST(Program, BadSettingExitsWithCodeTwoAndSaysWhy) {
    const ProgramRun run = RunProgram("--set colourMode=3");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("colourMode must lie between 0 and 2"), std::string::npos) << run.output;

    // The unknown name still gives status 2 even though --ephemeris asks for a report, so a bad
    // --set is judged before any other work.
    const ProgramRun unknown = RunProgram("--set nosuchThing=1 --ephemeris");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("unknown setting name \"nosuchThing\""), std::string::npos) << unknown.output;
}

// --script with --headless is refused with status 2, and the message must name the option it
// refuses.
TEST(Program, RefusesAScriptItCannotRun) {
    const ProgramRun run = RunProgram("--headless --script nothing.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--script"), std::string::npos) << run.output;
}

TEST(Program, HelpPrintsUsage) {
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 only matches at the start, so the output must begin with the usage
    // line rather than merely contain it.
    EXPECT_EQ(run.output.rfind("Usage: noctaris", 0), 0u) << run.output;
}

// The saved file is read back as a raw record and checked field by field through the record
// offsets. This covers an assigned double, a value the command line never touched, a flag bit, and
// the clock's year and minute.
TEST(Program, SavesTheDocumentWithAssignedSettings) {
    TempFolder folder;
    const auto file = folder / "saved.nxs";
    const ProgramRun run =
        RunProgram("--clock '2026-12-24 22:15:00' --set latitude=51.5 --set showMilkyWay=1 --save-document '" +
                   file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), kSettingsRecordSize);
    SettingsRecord record;
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
    EXPECT_EQ(ReadRecordDouble(record, settings_record_offset::latitude), 51.5);
    // Longitude is not assigned on this command line, so the expected value comes from the
    // settings the program starts with.
    EXPECT_EQ(ReadRecordDouble(record, settings_record_offset::longitude), 5.5);
    // Only bit 0 is tested, so the other bits packed into flagWordC may hold anything.
    EXPECT_EQ(ReadRecordWord(record, settings_record_offset::flagWordC) & 1u, 1u);
    EXPECT_EQ(ReadRecordWord(record, settings_record_offset::year), 2026u);
    EXPECT_EQ(ReadRecordWord(record, settings_record_offset::minute), 15u);
}

// The document is 95 bytes, one short of the required 96. Status 1 rather than 2 separates a file
// that fails to load from a bad argument. No out.nxs may appear, so the load is checked before any
// save is attempted.
TEST(Program, WrongSizeDocumentEndsTheProgramWithAMessage) {
    TempFolder folder;
    const auto file = folder / "bad.nxs";
    WriteBytes(file, std::string(95, '\0'));
    const ProgramRun run = RunProgram("--save-document '" + (folder / "out.nxs").string() + "' '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("exactly 96 bytes"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.nxs"));
}

// The first line of the report: the instant and the place.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A fixed clock makes the report deterministic, so a second identical run must match byte for
// byte. A different latitude must change the first line, and an invalid one must stop the run
// before anything is reported.
TEST(Program, EphemerisReportsForTheClockAndTheSettingsPlace) {
    const std::string clock = "--ephemeris --clock '2026-12-24 22:00:00' ";
    const ProgramRun north = RunProgram(clock + "--set latitude=51.5");
    ASSERT_EQ(north.exitCode, 0) << north.output;
    // The report's first line is a JSON object, and it starts with the instant's local time
    // echoing the --clock value.
    EXPECT_EQ(FirstLine(north.output).rfind("{\"instant\":{\"local\":\"2026-12-24T22:00:00", 0), 0u) << north.output;
    EXPECT_NE(FirstLine(north.output).find("\"latitude\":51.5"), std::string::npos) << north.output;
    EXPECT_EQ(RunProgram(clock + "--set latitude=51.5").output, north.output) << "a fixed clock reproduces the run";

    const ProgramRun south = RunProgram(clock + "--set latitude=-33.9");
    ASSERT_EQ(south.exitCode, 0) << south.output;
    EXPECT_NE(FirstLine(south.output), FirstLine(north.output)) << "--set reaches the report";

    // -91 lies outside the latitude range, so the run ends with status 2. No '{' may appear
    // anywhere in the output.
    const ProgramRun bad = RunProgram(clock + "--set latitude=-91");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.output.find("{"), std::string::npos) << "nothing is reported after a bad argument";
}

// The folder "missing" is never created, so writing into it fails. That failure gives status 1 and
// a "Cannot save" message.
TEST(Program, FailedDocumentSaveIsReported) {
    TempFolder folder;
    const ProgramRun run = RunProgram("--save-document '" + (folder / "missing" / "out.nxs").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Cannot save"), std::string::npos) << run.output;
}

// Short of memory the program ends with a message and status 1, never with an abort.
TEST(Program, ShortOfMemoryItEndsWithAMessageAndStatusOne) {
    // Skipped under AddressSanitizer, because its own address-space reservation would make every
    // limit fail no matter how the program behaves.
    if (kAddressSanitizerBuild) GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limits tried";
    TempFolder folder;
    // Both paths are quoted with app_testing::Quote. The string begins with a space because it
    // follows the limit prefix and the program path.
    const std::string arguments = " --headless --device-root " + app_testing::Quote((folder / "device").string()) +
                                  " --render " + app_testing::Quote((folder / "sky.png").string());
    // Each limit prefix is handed to two callbacks. The first runs a headless render under the
    // limit and returns its status and output for the helper to judge. The second reports whether
    // --help still succeeds under the same limit.
    const MemoryLimitRuns runs =
        RunUnderMemoryLimits(
            "noctaris", 8 * 1024, 24 * 1024, 512,
            [&](const std::string& limit) {
                const ProgramRun run = app_testing::RunCommand(limit + " " + app_testing::Quote(NOCTARIS_PROGRAM) + arguments);
                return std::pair{run.exitCode, run.output};
            },
            [](const std::string& limit) {
                return app_testing::RunCommand(limit + " " + app_testing::Quote(NOCTARIS_PROGRAM) + " --help").exitCode == 0;
            });
    // runs.wrong collects the limits whose outcome was judged wrong, so an empty list means no
    // limit ended any other way than the one the helper accepts.
    EXPECT_EQ(runs.wrong, std::vector<std::string>{});
    // At least one limit must actually be too small, or the test would prove nothing about running
    // short of memory.
    EXPECT_GT(runs.endedWithMessage, 0) << "some limit must leave too little memory to run";
}

}  // namespace
