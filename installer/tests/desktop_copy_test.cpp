// Copying into a desktop folder: the overwrite question, the retry loop and its answers, the
// read-only attribute, failing disks, and the quoting of command-line paths.
#include "installer/desktop_copy.h"

#include "platform/system/file_faults.h"

#include "installer/tests/installer_test_support.h"

namespace installer {
namespace {

class DesktopCopy : public testing::DesktopFixture {
 protected:
  int Copy(const std::string& name, bool& overwriteAll, UninstallLog* log = nullptr) {
    return CopyToDesktop(ui, desktop, setupFolder, name, "C:\\dest", overwriteAll, log);
  }
  void SetUp() override {
    DesktopFixture::SetUp();
    std::filesystem::create_directories(DesktopHost("C:/dest"));
    SetupFile("a.cab", "new");
  }
};

TEST_F(DesktopCopy, ACopyThatKeepsFailingIsTheUsersToSettle) {
  // A folder where the file should go: every copy fails.
  std::filesystem::create_directories(DesktopHost("C:/dest/a.cab"));
  struct Case {
    std::vector<int> answers;
    int result;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {{ui::kIdYes, ui::kIdNo}, 0, {123, 123}},  // retried once, then skipped
      {{ui::kIdCancel}, 124, {123}},             // given up
  };
  for (const Case& c : cases) {
    ui = testing::FakeUi();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    bool overwriteAll = false;
    EXPECT_EQ(Copy("a.cab", overwriteAll), c.result);
    EXPECT_EQ(ui.shown, c.shown);
    EXPECT_EQ(ui.events, std::vector<std::string>{"overwrite a.cab"});
    EXPECT_EQ(ui.captions[0], "a.cab");
    EXPECT_EQ(ui.boxFlags[0], ui::kMbYesNoCancel | ui::kMbIconQuestion);
  }
}

TEST_F(DesktopCopy, CopiedFilesAreLoggedAndLoseTheirReadOnlyAttribute) {
  ASSERT_TRUE(platform::SetReadOnly(desktop.root, "C:\\setup\\a.cab", true));
  UninstallLog log;
  log.Open(scratch.path() / "unTarvik.log");
  bool overwriteAll = false;
  EXPECT_EQ(Copy("a.cab", overwriteAll, &log), 0);
  EXPECT_FALSE(*platform::IsReadOnly(desktop.root, "C:\\dest\\a.cab"));
  EXPECT_EQ(log.FileCount(), 1);
  // The copy records; the step it belongs to saves the log once, with the rest of what it did.
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "unTarvik.log"));
  ASSERT_TRUE(log.Save());
  EXPECT_NE(testing::ReadFile(scratch.path() / "unTarvik.log").find("Path=C:\\dest\\a.cab"), std::string::npos);
  // With the overwrite-all answer given, an existing file is replaced without a question.
  overwriteAll = true;
  EXPECT_EQ(Copy("a.cab", overwriteAll), 0);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(DesktopCopy, AFailingDiskLeavesThePreviousFileAndAsksAgain) {
  using platform::AtomicWriteFault;
  for (const AtomicWriteFault fault :
       {AtomicWriteFault::DiskFull, AtomicWriteFault::WriteFails, AtomicWriteFault::SyncFails, AtomicWriteFault::RenameFails}) {
    testing::WriteFile(DesktopHost("C:/dest/a.cab"), "old");
    ui = testing::FakeUi();
    ui.answers = {ui::kIdYes, ui::kIdNo};  // retry once, then skip
    bool overwriteAll = true;
    {
      platform::ScopedFileFault failing(fault, "a.cab");
      EXPECT_EQ(Copy("a.cab", overwriteAll), 0) << static_cast<int>(fault);
    }
    EXPECT_EQ(ui.shown, (std::vector<int>{123, 123})) << static_cast<int>(fault);
    EXPECT_EQ(testing::ReadFile(DesktopHost("C:/dest/a.cab")), "old") << static_cast<int>(fault);
    // Nothing of the failed attempts is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DesktopHost("C:/dest")), {}), 1);
    // Once the disk works again, the same copy goes through.
    EXPECT_EQ(Copy("a.cab", overwriteAll), 0);
    EXPECT_EQ(testing::ReadFile(DesktopHost("C:/dest/a.cab")), "new");
  }
}

TEST_F(DesktopCopy, PathsWithBlanksAreQuotedForTheCommandLine) {
  std::filesystem::create_directories(DesktopHost("C:/Program Files/App"));
  EXPECT_EQ(QuoteForCommandLine(desktop, "C:\\setup\\a.cab"), "C:\\setup\\a.cab");
  EXPECT_EQ(QuoteForCommandLine(desktop, "C:\\Program Files\\App"), "\"C:\\Program Files\\App\"");
  // A malformed path is quoted as it is; a missing one is left as it is.
  EXPECT_EQ(QuoteForCommandLine(desktop, "C:\\Program Files\\a|b"), "\"C:\\Program Files\\a|b\"");
  EXPECT_EQ(QuoteForCommandLine(desktop, "C:\\Program Files\\none"), "C:\\Program Files\\none");
}

}  // namespace
}  // namespace installer
