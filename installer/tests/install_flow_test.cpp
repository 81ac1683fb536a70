// The installation run through both channels, with the test doubles of the device loader
// library, the distributor's hooks and the Application Manager: every result and its message,
// the questions of the run and their loops, and the order in which the hooks are called.
#include "installer/install_run.h"

#include <algorithm>

#include "installer/tests/run_fixture.h"

namespace installer {
namespace {

using testing::kLeftOut;

// A loader installation without filters or licence, as most of these tests want it.
const testing::DescriptionKeys kPlainLoaderRun = {{"Wizard/FileFilterCount", "0"},
                                                  {"Settings/LicenseAgreement", kLeftOut}};

// Adds nothing to RunFixture; every test below drives a whole run through its helpers, and
// Record() returns the lines the doubles appended, in call order.
class InstallFlow : public testing::RunFixture {};

// The status set here is what the loader double's Load returns, and each case expects the result
// code and the message numbers of that run. Status 2 ends with 136 and no message at all, while 4
// and -1 both expect message 140.
TEST_F(InstallFlow, EachLoadStatusMapsToItsMessage) {
  struct Case {
    const char* status;
    ResultCode result;
    std::vector<int> shown;
  };
  const Case cases[] = {{"0", 0, {129}},    {"1", 141, {141}}, {"2", 136, {}},     {"3", 142, {142}},
                        {"6", 143, {143}},  {"7", 144, {144}}, {"8", 145, {145}},  {"10", 146, {146}},
                        {"4", 140, {140}},  {"-1", 140, {140}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ::setenv("TEST_LOADER_STATUS", c.status, 1);
    WriteDistribution(kPlainLoaderRun);
    // A fresh FakeUi per case empties shown, texts and answers, so each case sees only the boxes
    // of its own run.
    ui = testing::FakeUi();
    EXPECT_EQ(Install(), c.result);
    EXPECT_EQ(ui.shown, c.shown);
  }
  // The success message: caption 130, the display name, an OK button without icon.
  ::setenv("TEST_LOADER_STATUS", "0", 1);
  // The distribution from the last case is still in place; only the status changes, so this run
  // succeeds.
  ui = testing::FakeUi();
  Install();
  ASSERT_EQ(ui.texts.size(), 1u);
  EXPECT_EQ(ui.texts[0], "Noctaris Pro Has Been Successfully Installed Onto Windows\u00AE CE Device.");
  EXPECT_EQ(ui.captions[0], "Installation Successful!");
  // Only the OK button bits are set: no icon flag is added to the success box.
  EXPECT_EQ(ui.boxFlags[0], ui::kMbOk);
}

// nx.exe.MIPS is written with 1234 bytes and the device reports MIPS, so that file is part of this
// run.
TEST_F(InstallFlow, TheLoaderGetsItsCommandLineAndIsClosedAfterwards) {
  // The MIPS program counts on a MIPS device only.
  WriteDistribution({{"Wizard/FileFilterCount", "0"},
                     {"Settings/LicenseAgreement", kLeftOut},
                     {"File01/Filepath", "\\Windows\\nx.exe.MIPS"}},
                    {{"nx.exe.mips", 1234}});
  ::setenv("TEST_LOADER_CPU", "MIPS", 1);
  // The expected record is the whole call sequence. "window=yes" follows from FakeUi's window
  // handle 7 being non-zero, and 100000000 is the free-space default of the loader double when
  // TEST_LOADER_FREE is unset.
  EXPECT_EQ(Install(), 0);
  const std::vector<std::string> expected = {
      "Load_Init device=" + (scratch.path() / "device").string(),
      "Load_PegCpuType",
      "Load_AlreadyInstalled Noctaris",
      "Load_PegFreeSpace 100000000",
      "Load window=yes mips \"Noctaris\" \"\\Program Files\\Noctaris\" 4234 \"\" \"\" \"C:\\setup\\Noctaris.ld\"",
      "Load_Exit"};
  EXPECT_EQ(Record(), expected);
}

// Each case makes one loader step fail and expects a result code equal to the single message
// number shown.
TEST_F(InstallFlow, LoaderFailuresEndTheRun) {
  struct Case {
    const char* name;
    const char* variable;
    const char* value;
    ResultCode result;
  };
  const Case cases[] = {
      {"no connection", "TEST_LOADER_INIT", "5", 132},
      {"no processor type", "TEST_LOADER_CPU", "-", 133},
      {"no file for this processor", "TEST_LOADER_CPU", "ARM", 162},
  };
  // Both variables are unset before each case sets its own, so a value left by the previous case
  // cannot change this one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every file is processor-specific (SH3), so an ARM device has nothing to install.
    WriteDistribution({{"Wizard/FileFilterCount", "0"},
                       {"Settings/LicenseAgreement", kLeftOut},
                       {"File00/Filepath", "noctaris.exe.sh3"},
                       {"File01/Filepath", "libnx.dll.sh3"}},
                      {{"noctaris.exe.sh3", 10}, {"libnx.dll.sh3", 10}});
    ::unsetenv("TEST_LOADER_INIT");
    ::unsetenv("TEST_LOADER_CPU");
    ::setenv(c.variable, c.value, 1);
    ui = testing::FakeUi();
    EXPECT_EQ(Install(), c.result);
    EXPECT_EQ(ui.shown, std::vector<int>{c.result});
  }
  // With the loader library removed from the desktop, the run fails with 134 and a text naming
  // ppcload.dll.
  std::filesystem::remove(DesktopHost("C:/Windows/System/libppcload.so"));
  ui = testing::FakeUi();
  EXPECT_EQ(Install(), 134);
  EXPECT_EQ(ui.texts.back(), "Could not load ppcload.dll");
}

// The free-space double returns 1000, then 3000, then 3700 on later calls. The messages say 2700
// and then 700 bytes are missing, so 3700 is enough. Yes to the first 137 retries; No to the
// second 137 brings the exit question 127, and No there retries too, reaching the 3700 and the
// success 129.
TEST_F(InstallFlow, TooLittleFreeSpaceIsAskedAgainUntilThereIsRoomOrTheUserLeaves) {
  WriteDistribution(kPlainLoaderRun);
  ::setenv("TEST_LOADER_FREE", "1000,3000,3700", 1);
  ui.answers = {ui::kIdYes, ui::kIdNo, ui::kIdNo};  // retry; no, and no to leaving: ask again
  EXPECT_EQ(Install(), 0);
  EXPECT_EQ(ui.shown, (std::vector<int>{137, 137, 127, 129}));
  EXPECT_NE(ui.texts[0].find("free at least 2700 bytes"), std::string::npos);
  EXPECT_NE(ui.texts[1].find("free at least 700 bytes"), std::string::npos);
  EXPECT_EQ(ui.boxFlags[1], ui::kMbYesNo | ui::kMbIconQuestion);
  // Inside a run the exit question has the question icon and Yes as its default.
  EXPECT_EQ(ui.boxFlags[2], ui::kMbYesNo | ui::kMbIconQuestion | ui::kMbDefaultButton1);

  // Load_Init resets the double's call counter, so this run starts again at 1000. No to 137 and
  // Yes to leaving ends with 136.
  ui = testing::FakeUi();
  ui.answers = {ui::kIdNo, ui::kIdYes};
  EXPECT_EQ(Install(), 136);
  EXPECT_EQ(ui.shown, (std::vector<int>{137, 127}));
  // The record file is not cleared between the two runs, so two Load_Exit lines mean the loader is
  // closed in the run the user left as well.
  const std::vector<std::string> record = Record();
  EXPECT_EQ(std::count(record.begin(), record.end(), "Load_Exit"), 2);
}

// With the double reporting an earlier installation, question 138 is asked first. No, then No to
// leaving, asks 138 again; Yes then lets the run finish with 129.
TEST_F(InstallFlow, APreviousInstallationIsOverwrittenOnlyWhenTheUserSaysSo) {
  WriteDistribution(kPlainLoaderRun);
  ::setenv("TEST_LOADER_INSTALLED", "1", 1);
  ui.answers = {ui::kIdNo, ui::kIdNo, ui::kIdYes};
  EXPECT_EQ(Install(), 0);
  EXPECT_EQ(ui.shown, (std::vector<int>{138, 127, 138, 129}));
  EXPECT_EQ(ui.captions[0], "Noctaris Pro");

  // No to 138 and Yes to leaving ends with 136 before any install.
  ui = testing::FakeUi();
  ui.answers = {ui::kIdNo, ui::kIdYes};
  EXPECT_EQ(Install(), 136);
  EXPECT_EQ(ui.shown, (std::vector<int>{138, 127}));
}

TEST_F(InstallFlow, TheHooksAreCalledInTheirOrder) {
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}, {"Settings/LicenseAgreement", kLeftOut}});
  UseHooks(TARVIK_TEST_HOOKS_ALL);
  DistributorHooks hooks;
  EXPECT_EQ(Install(&hooks), 0);
  const std::vector<std::string> record = Record();
  std::vector<std::string> calls;
  // Only hook and loader lines are kept, cut at the first blank, so "Load window=..." compares as
  // "Load".
  for (const std::string& line : record)
    if (line.rfind("On", 0) == 0 || line.rfind("Load", 0) == 0) calls.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInstall", "Load_Init", "Load_PegCpuType", "OnConnect",
                                             "Load_AlreadyInstalled", "Load_PegFreeSpace", "Load",
                                             "OnRegisterFilters", "OnRegisterFilters", "OnFinish", "Load_Exit"}));
  // OnConnect receives the processor type in lower case (the double's default is "SH3"), and
  // OnFinish gets 1 after a successful run.
  EXPECT_NE(std::find(record.begin(), record.end(), "OnConnect sh3"), record.end());
  EXPECT_NE(std::find(record.begin(), record.end(), "OnFinish 1"), record.end());
  // The hook answered for the question dialog: it was not shown.
  EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "filters question"), 0);
}

// Each case makes one hook return 0 and checks the tail of the record, the result and the
// messages.
TEST_F(InstallFlow, HookResultsChangeTheRun) {
  struct Case {
    const char* name;
    const char* hook;
    ResultCode result;
    std::vector<int> shown;
    std::vector<std::string> lastCalls;  // the end of the record
  };
  const Case cases[] = {
      {"OnInstall 0 ends at once", "TEST_HOOK_OnInstall", 136, {}, {"OnInstall"}},
      {"OnConnect 0 cancels", "TEST_HOOK_OnConnect", 136, {}, {"OnConnect sh3", "OnFinish 0", "Load_Exit"}},
      {"OnRegisterFilters 0 skips the filters", "TEST_HOOK_OnRegisterFilters", 0, {129},
       {"Load window=yes", "OnRegisterFilters", "OnFinish 1", "Load_Exit"}},
      {"OnFinish 0 keeps quiet", "TEST_HOOK_OnFinish", 0, {}, {"OnRegisterFilters", "OnFinish 1", "Load_Exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setup folder and the record file are removed so the record's tail belongs to this case
    // alone.
    std::filesystem::remove_all(SetupHost());
    std::filesystem::remove(RecordFile());
    WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}, {"Settings/LicenseAgreement", kLeftOut}});
    UseHooks(TARVIK_TEST_HOOKS_ALL);
    ::setenv(c.hook, "0", 1);
    ui = testing::FakeUi();
    DistributorHooks hooks;
    EXPECT_EQ(Install(&hooks), c.result);
    ::unsetenv(c.hook);
    EXPECT_EQ(ui.shown, c.shown);
    std::vector<std::string> record = Record();
    ASSERT_GE(record.size(), c.lastCalls.size());
    for (std::size_t i = 0; i < c.lastCalls.size(); ++i) {
      // Only prefixes are compared, because record lines carry arguments after the call name.
      const std::string& line = record[record.size() - c.lastCalls.size() + i];
      EXPECT_EQ(line.substr(0, c.lastCalls[i].size()), c.lastCalls[i]);
    }
  }
}

// Refusing the licence ends with 136 after OnInstall only: the loader is never opened and no
// message is shown.
TEST_F(InstallFlow, ACancelledLicenceEndsBeforeTheRun) {
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}});
  UseHooks(TARVIK_TEST_HOOKS_ALL);
  ui.agreeToLicence = false;
  DistributorHooks hooks;
  EXPECT_EQ(Install(&hooks), 136);
  EXPECT_EQ(ui.licence, "Line one of the licence.\r\nLine two.\r\n");
  EXPECT_EQ(Record(), std::vector<std::string>{"OnInstall"});
  EXPECT_TRUE(ui.shown.empty());
}

// The licence was there when the description was loaded but is empty when Install is pressed: an
// empty box must not be agreed to.
TEST_F(InstallFlow, ALicenceThatCannotBeShownEndsTheInstallation) {
  // The description is loaded while licence.txt still has text, then the file is emptied, and
  // InstallCommand is called directly. The empty licence is therefore met only at install time,
  // which gives 116 without opening the licence dialog.
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}});
  UseHooks(TARVIK_TEST_HOOKS_ALL);
  SetupDescription description;
  description.setupFolder = setupFolder;
  DescriptionContext context{desktop, ui};
  ASSERT_TRUE(FindAndLoadSetupDescription(context, description));
  SetupFile("licence.txt", "");
  DistributorHooks hooks;
  ASSERT_TRUE(hooks.Load(desktop, setupFolder, description.distributorLibrary));
  EXPECT_EQ(InstallCommand(description, desktop, ui, hooks), 136);
  EXPECT_EQ(ui.shown, std::vector<int>{116});
  EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "licence"), 0);
  EXPECT_EQ(Record(), std::vector<std::string>{"OnInstall"});
}

// The destination proposed under the Windows CE Services folder is accepted unchanged, since
// FakeUi's default destination is "".
TEST_F(InstallFlow, TheApplicationManagerGetsTheCopiedFiles) {
  UseAppManager();
  WriteDistribution({{"Wizard/FileFilterCount", "0"}, {"Settings/LicenseAgreement", kLeftOut}});
  EXPECT_EQ(Install(), 0);
  const std::string folder = "C:\\Program Files\\Windows CE Services\\Noctaris Pro";
  EXPECT_EQ(ui.proposedDestinations, std::vector<std::string>{folder});
  for (const char* copied : {"Noctaris.ini", "noctaris.cab", "data.cab"})
    EXPECT_TRUE(std::filesystem::exists(DesktopHost("C:/Program Files/Windows CE Services/Noctaris Pro") / copied))
        << copied;
  // No filters: the notice, then the manager, started with both paths quoted (no short names).
  EXPECT_EQ(ui.shown, std::vector<int>{163});
  EXPECT_EQ(ui.captions[0], "Notice:");
  ASSERT_TRUE(RecordHasLineStarting("AppManager"));
  const std::string expected = "AppManager [" + folder + "\\Noctaris.ini] desktop=" +
                               (scratch.path() / "desktop").string() + " device=" + (scratch.path() / "device").string();
  // Only a prefix of the last record line is checked, because the line may go on after the device
  // path.
  EXPECT_EQ(Record().back().substr(0, expected.size()), expected);
}

TEST_F(InstallFlow, ExistingFilesAreOverwrittenAsTheUserAnswers) {
  UseAppManager();
  WriteDistribution({{"Wizard/FileFilterCount", "0"}, {"Settings/LicenseAgreement", kLeftOut}});
  const auto destination = DesktopHost("C:/Program Files/Windows CE Services/Noctaris Pro");
  for (const char* name : {"Noctaris.ini", "noctaris.cab", "data.cab"}) testing::WriteFile(destination / name, "old");
  // The overwrite answers are taken in order: No for Noctaris.ini, Yes All for noctaris.cab.
  ui.overwriteAnswers = {ui::kIdNo, kYesAllButton};
  EXPECT_EQ(Install(), 0);
  // No for the .ini keeps it; Yes All for the first cabinet answers for the second as well.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"destination C:\\Program Files\\Windows CE Services\\Noctaris Pro",
                                                 "overwrite Noctaris.ini", "overwrite noctaris.cab"}));
  EXPECT_EQ(testing::ReadFile(destination / "Noctaris.ini"), "old");
  // data.cab was never asked about, and its size of 9000 bytes instead of the three of "old" shows
  // it was replaced.
  EXPECT_EQ(std::filesystem::file_size(destination / "data.cab"), 9000u);
}

// The registered manager path does not exist. OK closes notice 163, Yes to 121 retries, and No to
// the second 121 gives up with 120. OnFinish then gets 0.
TEST_F(InstallFlow, AManagerThatCannotStartIsRetriedThenGivenUp) {
  InstallAppManager("C:\\Nowhere\\CEAppMgr.exe");
  WriteDistribution({{"Wizard/FileFilterCount", "0"}, {"Settings/LicenseAgreement", kLeftOut},
                     {"Settings/TarvikDLL", "libhooks.so"}});
  UseHooks(TARVIK_TEST_HOOKS_ALL);
  ui.answers = {ui::kIdOk, ui::kIdYes, ui::kIdNo};
  DistributorHooks hooks;
  EXPECT_EQ(Install(&hooks), 120);
  EXPECT_EQ(ui.shown, (std::vector<int>{163, 121, 121, 120}));
  EXPECT_EQ(Record().back(), "OnFinish 0");

  // Without a path there is no manager to start.
  InstallAppManager("");
  ui = testing::FakeUi();
  EXPECT_EQ(Install(&hooks), 119);
  EXPECT_EQ(ui.shown, std::vector<int>{119});
}

TEST_F(InstallFlow, ACancelledDestinationCancelsTheRun) {
  UseAppManager();
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}});
  // With no destination, ChooseDesktopDestination returns nothing, and the run is cancelled with
  // 136 and no message.
  ui.destination.reset();
  EXPECT_EQ(Install(), 136);
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace installer
