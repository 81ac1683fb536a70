/*
 * Tests PrepareStartupSettings, which builds the starting settings and civil time from a parsed
 * command line and a clock reading. Defaults are applied first, then the document named on the
 * command line, then each --set assignment, and only then is the result written to the
 * --save-document path. The date and time come from the document when there is one, but the second
 * always comes from the clock. A document that fails to load stops the sequence, so the
 * assignments are not applied and nothing is saved.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "settings/document_file.h"
#include "settings/settings.h"
#include "shell/startup_settings.h"
#include "settings/tests/temp_folder.h"

namespace {

// EXPECT rather than ASSERT lets a parse failure be recorded and still return a default
// CommandLine, so the caller keeps running.
CommandLine Parse(const std::vector<std::string>& args) {
    CommandLineParse parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine) << parsed.error;
    return parsed.commandLine.value_or(CommandLine{});
}

// The second field, 30, is what the tests expect in the civil time whether or not a document is
// loaded.
const platform::ClockReading kClock{2026, 12, 24, 22, 0, 30, 500};

TEST(SettingsStartup, DefaultsThenDocumentThenAssignmentsThenSave) {
    TempFolder folder;
    Settings documentSettings;
    ApplyDefaultSettings(documentSettings);
    documentSettings.latitude = -20.0;
    documentSettings.longitude = 30.0;
    // The document carries its own civil time, whose second is 6, so the test can tell its values
    // from the clock's.
    ASSERT_TRUE(WriteDocumentFile(folder / "doc.nxs", documentSettings, CivilDateTime{2001, 2, 3, 4, 5, 6}).ok());

    const CommandLine commandLine = Parse({"--set", "longitude=-1.5", "--save-document",
                                           (folder / "out.nxs").string(), (folder / "doc.nxs").string()});
    Settings s;
    s.latitude = 99.0;  // replaced by the defaults, then by the document
    CivilDateTime civil;
    // Latitude -20 comes from the document, longitude -1.5 from --set over the document's 30, and
    // hour 4 from the document. The second is 30 from the clock.
    const platform::Status status = PrepareStartupSettings(commandLine, kClock, s, civil);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(s.latitude, -20.0) << "from the document";
    EXPECT_EQ(s.longitude, -1.5) << "--set comes after the document";
    EXPECT_EQ(civil.year, 2001);
    EXPECT_EQ(civil.hour, 4);
    EXPECT_EQ(civil.second, 30) << "the second is the clock's";
    // firstRun is expected to be 1 after startup preparation, even with a document loaded.
    EXPECT_EQ(s.displayFlags[DisplayFlag::firstRun], 1);

    Settings written;
    CivilDateTime writtenCivil;
    // Reading out.nxs back shows the save came after the --set assignment and kept the document's
    // latitude.
    ASSERT_TRUE(ReadDocumentFile(folder / "out.nxs", written, writtenCivil).ok());
    EXPECT_EQ(written.longitude, -1.5);
    EXPECT_EQ(written.latitude, -20.0);
}

// Without a document the latitude is the default 54.3, the day and second come from the clock, and
// --set changes only colourMode.
TEST(SettingsStartup, WithoutDocumentTheClockAndDefaultsHold) {
    Settings s;
    CivilDateTime civil;
    ASSERT_TRUE(PrepareStartupSettings(Parse({"--set", "colourMode=2"}), kClock, s, civil).ok());
    EXPECT_EQ(s.latitude, 54.3);
    EXPECT_EQ(s.colourMode, 2);
    EXPECT_EQ(civil.day, 24);
    EXPECT_EQ(civil.second, 30);
}

// The 50-byte file is refused. The status message names the file, the latitude keeps its default
// instead of --set's 10, and out.nxs is never created.
TEST(SettingsStartup, RefusedDocumentStopsBeforeAssignmentsAndSave) {
    TempFolder folder;
    WriteBytes(folder / "short.nxs", std::string(50, '\x01'));
    const CommandLine commandLine = Parse({"--set", "latitude=10", "--save-document", (folder / "out.nxs").string(),
                                           (folder / "short.nxs").string()});
    Settings s;
    CivilDateTime civil;
    const platform::Status status = PrepareStartupSettings(commandLine, kClock, s, civil);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message.find("short.nxs"), std::string::npos) << status.message;
    EXPECT_EQ(s.latitude, 54.3);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.nxs"));
}

}  // namespace
