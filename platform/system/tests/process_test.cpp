/*
 * Tests splitting a machine command line into words and starting programs, either through a table
 * that maps machine program names to host files or from files under a machine's host folder. It
 * also covers waiting with a timeout and saving and loading that table. The fixture writes a shell
 * script that records its arguments, each followed by '|', into the file named by RECORD_FILE and
 * exits with status 3. Each run is then checked by reading that file back.
 */
#include "platform/system/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

TEST(CommandLine, SplitsByTheMachinesRules) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // The cases cover blanks around words, quoted paths with spaces, and doubled backslashes: halved
  // before a quote, kept as they are elsewhere. They also cover escaped quotes, quotes that open
  // and close in mid-word, an empty quoted word, and an unterminated quote that runs to the end.
  const Case cases[] = {
      {"PegHelp.exe NX2000.htp#Main_Contents", {"PegHelp.exe", "NX2000.htp#Main_Contents"}},
      {"  \"C:\\Program Files\\x.exe\" \"a b\"  c ", {"C:\\Program Files\\x.exe", "a b", "c"}},
      {"C:\\dir\\p.exe a\\\\b \"c\\\\\" d", {"C:\\dir\\p.exe", "a\\\\b", "c\\", "d"}},
      {"p \\\"q\\\" \"r\\\"s\" t\"u v\"w", {"p", "\"q\"", "r\"s", "tu vw"}},
      {"p \"\"", {"p", ""}},
      {"p \"open", {"p", "open"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// A host program that records its arguments and ends with a given code.
class StandInPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteHostFile(recorder, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$RECORD_FILE\"\nexit 3\n");
    // The script must be executable to be started as a program.
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
  }
  std::string RunAndRecord(const StandInTable& table, const MachineRoot& root, const std::string& commandLine) {
    Result<Process> process = StartProcess(table, root, {commandLine, {{"RECORD_FILE", record.string()}}});
    if (!process) return "not started: " + process.status.message;
    Result<std::optional<int>> exit = WaitForProcess(*process);
    // Status 3 shows the script ran to its end, so the record file is complete when read.
    EXPECT_TRUE(exit && *exit && **exit == 3);
    return ReadHostText(record);
  }
  TempFolder temp;
  std::filesystem::path recorder = temp.path() / "recorder.sh";
  std::filesystem::path record = temp.path() / "record.txt";
  MachineRoot device{temp.path() / "device", MachineKind::Device};
  MachineRoot desktop{temp.path() / "desktop", MachineKind::Desktop};
};

TEST_F(StandInPrograms, ProgramNamesFindTheirStandIns) {
  const StandInTable table = {{"PegHelp.exe", recorder},
                              {"C:\\Program Files\\Windows CE Services\\CEAppMgr.exe", recorder}};
  // Lookup ignores case, accepts a name without .exe, and ignores a machine folder in front of the
  // name.
  EXPECT_EQ(RunAndRecord(table, device, "pegHELP NX2000.htp#Main_Contents"), "NX2000.htp#Main_Contents|");
  EXPECT_EQ(RunAndRecord(table, device, "\\Windows\\PegHelp.exe a"), "a|");
  // Unquoted path with blanks, as the installer may pass it.
  EXPECT_EQ(RunAndRecord(table, desktop,
                         "C:\\Program Files\\Windows CE Services\\CEAppMgr.exe \"C:\\Program Files\\App\\app.ini\""),
            "C:\\Program Files\\App\\app.ini|");
}

TEST_F(StandInPrograms, MachineFilesRunWhenNotInTheTable) {
  std::filesystem::create_directories(device.hostFolder / "Windows");
  std::filesystem::copy_file(recorder, device.hostFolder / "Windows" / "Clock.exe");
  // With an empty table, clock resolves to Windows/Clock.exe under the device's host folder, again
  // without .exe and in another case.
  EXPECT_EQ(RunAndRecord({}, device, "clock"), "|");  // printf prints its format once without arguments

  Result<Process> missing = StartProcess({}, device, {"nothere.exe x", {}});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.status.code, StatusCode::NotFound);
  EXPECT_NE(missing.status.message.find("nothere.exe"), std::string::npos) << missing.status.message;
  EXPECT_FALSE(StartProcess({}, device, {"   ", {}}));
  // Neither a blank line nor a relative path climbing out of the machine folder may start
  // anything.
  EXPECT_FALSE(StartProcess({}, device, {"..\\..\\bin\\sh", {}}));
}

TEST_F(StandInPrograms, WaitingCanTimeOut) {
  const auto sleeper = temp.path() / "sleeper.sh";
  WriteHostFile(sleeper, "#!/bin/sh\nexec sleep 30\n");
  std::filesystem::permissions(sleeper, std::filesystem::perms::owner_all);
  Result<Process> process = StartProcess({{"sleeper.exe", sleeper}}, device, {"sleeper", {}});
  ASSERT_TRUE(process) << process.status.message;
  // A 20 ms wait on a 30 s sleep gives a successful result holding no exit code, meaning still
  // running, not an error.
  Result<std::optional<int>> early = WaitForProcess(*process, std::chrono::milliseconds(20));
  ASSERT_TRUE(early);
  EXPECT_FALSE(*early);
  ::kill(process->pid, SIGTERM);
  Result<std::optional<int>> ended = WaitForProcess(*process, std::chrono::seconds(10));
  ASSERT_TRUE(ended && *ended);
  // A process ended by a signal is reported the way a shell does, as 128 plus the signal number.
  EXPECT_EQ(**ended, 128 + SIGTERM);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(StandInTableFile, RoundTripsAndRefusesMalformedLines) {
  TempFolder temp;
  const std::filesystem::path file = temp.path() / std::string(kStandInTableFileName);
  // A table file that does not exist yet loads as an empty table.
  EXPECT_TRUE(LoadStandInTable(file)->empty());
  // A '|' and blanks inside a host path must survive the round trip; the save refuses a machine
  // name containing '|' and a host path containing a newline.
  const StandInTable table = {{"C:\\Program Files\\Windows CE Services\\CEAppMgr.exe", "/opt/x|y/ceappmgr"},
                              {"clock.exe", "/usr/bin/clock stand-in"}};
  ASSERT_TRUE(SaveStandInTable(file, table));
  Result<StandInTable> loaded = LoadStandInTable(file);
  ASSERT_TRUE(loaded) << loaded.status.message;
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ((*loaded)[0].machineName, table[0].machineName);
  EXPECT_EQ((*loaded)[0].hostFile, table[0].hostFile);
  EXPECT_EQ((*loaded)[1].hostFile, table[1].hostFile);

  EXPECT_FALSE(SaveStandInTable(file, {{"a|b.exe", "/x"}}));
  EXPECT_FALSE(SaveStandInTable(file, {{"a.exe", "/x\n/y"}}));
  // After a comment line, a line without the separator, or with either side of it empty, makes the
  // whole load Malformed.
  for (const char* bad : {"no separator\n", "|/host\n", "name.exe|\n"}) {
    WriteHostFile(file, std::string("# comment\n") + bad);
    EXPECT_EQ(LoadStandInTable(file).status.code, StatusCode::Malformed) << bad;
  }
}

}  // namespace
}  // namespace platform
