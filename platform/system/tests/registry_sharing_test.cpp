// Programs that share one registry file: each saves its own changes into the file as it is, so
// none undoes another's; a query sees what others have saved; a batch writes the file once.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/system/registry.h"
#include "platform/system/registry_lock.h"
#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;

constexpr RegistryRoot kHklm = RegistryRoot::LocalMachine;

class SharedRegistry : public ::testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.path() / std::string(kRegistryFileName);
};

// An installer opens the registry and waits at its prompt; meanwhile an uninstaller removes an
// application's keys. When the installer goes on and saves, the removal stays.
TEST_F(SharedRegistry, ASaveKeepsWhatAnotherProgramChangedMeanwhile) {
  {
    Registry setup = Registry::Open(file);
    ASSERT_TRUE(setup.CreateKey(kHklm, "Software\\Uninstall\\Old"));
    ASSERT_TRUE(setup.SetValue(kHklm, "Software\\Uninstall\\Old", "DisplayName", std::string("Old")));
    ASSERT_TRUE(setup.CreateKey(kHklm, "Software\\Shared"));
  }
  Registry installer = Registry::Open(file);
  ASSERT_TRUE(installer.KeyExists(kHklm, "Software\\Uninstall\\Old"));

  Registry uninstaller = Registry::Open(file);
  ASSERT_TRUE(uninstaller.DeleteKey(kHklm, "Software\\Uninstall\\Old"));
  ASSERT_TRUE(uninstaller.SetValue(kHklm, "Software\\Shared", "By", std::string("uninstaller")));

  ASSERT_TRUE(installer.CreateKey(kHklm, "Software\\Uninstall\\New"));
  ASSERT_TRUE(installer.SetValue(kHklm, "Software\\Shared", "Also", std::string("installer")));

  Registry after = Registry::Open(file);
  EXPECT_FALSE(after.KeyExists(kHklm, "Software\\Uninstall\\Old"));
  EXPECT_TRUE(after.KeyExists(kHklm, "Software\\Uninstall\\New"));
  EXPECT_EQ(std::get<std::string>(*after.QueryValue(kHklm, "Software\\Shared", "By")), "uninstaller");
  EXPECT_EQ(std::get<std::string>(*after.QueryValue(kHklm, "Software\\Shared", "Also")), "installer");
}

TEST_F(SharedRegistry, QueriesSeeWhatAnotherProgramSaved) {
  Registry reader = Registry::Open(file);
  EXPECT_FALSE(reader.KeyExists(kHklm, "Software\\Later"));
  Registry writer = Registry::Open(file);
  ASSERT_TRUE(writer.CreateKey(kHklm, "Software\\Later"));
  ASSERT_TRUE(writer.SetValue(kHklm, "Software\\Later", "n", std::uint32_t{5}));
  EXPECT_TRUE(reader.KeyExists(kHklm, "software\\later"));
  EXPECT_EQ(std::get<std::uint32_t>(*reader.QueryValue(kHklm, "Software\\Later", "N")), 5u);
  EXPECT_EQ(*reader.SubkeyNames(kHklm, "Software"), std::vector<std::string>{"Later"});
  bool created = true;
  ASSERT_TRUE(reader.CreateKey(kHklm, "Software\\Later", &created));
  EXPECT_FALSE(created);  // not logged as made by this program
  ASSERT_TRUE(writer.DeleteKey(kHklm, "Software\\Later"));
  EXPECT_EQ(reader.SetValue(kHklm, "Software\\Later", "n", std::uint32_t{6}).code, StatusCode::NotFound);
}

// A change whose save failed is made again on the file as it is at the next save.
TEST_F(SharedRegistry, AChangeKeptInMemoryIsSavedIntoTheNewerFile) {
  Registry first = Registry::Open(file);
  ASSERT_TRUE(first.CreateKey(kHklm, "A"));
  first.InjectWriteFaultForTesting(AtomicWriteFault::DiskFull);
  ASSERT_FALSE(first.SetValue(kHklm, "A", "mine", std::uint32_t{1}));
  Registry second = Registry::Open(file);
  ASSERT_TRUE(second.SetValue(kHklm, "A", "theirs", std::uint32_t{2}));
  EXPECT_TRUE(first.QueryValue(kHklm, "A", "theirs").ok());  // re-read, with its own change still on it
  EXPECT_TRUE(first.QueryValue(kHklm, "A", "mine").ok());
  first.InjectWriteFaultForTesting(AtomicWriteFault::None);
  ASSERT_TRUE(first.Save());
  Registry after = Registry::Open(file);
  EXPECT_TRUE(after.QueryValue(kHklm, "A", "mine").ok());
  EXPECT_TRUE(after.QueryValue(kHklm, "A", "theirs").ok());
}

// Processes writing at the same moment: every one's values arrive.
TEST_F(SharedRegistry, ConcurrentWritersLoseNoChange) {
  constexpr int kWriters = 4, kValuesEach = 25;
  ASSERT_TRUE(Registry::Open(file).CreateKey(kHklm, "Counts"));
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Registry mine = Registry::Open(file);
      bool ok = true;
      for (int i = 0; i < kValuesEach; ++i)
        ok = ok && mine.SetValue(kHklm, "Counts", std::to_string(w) + "-" + std::to_string(i), std::uint32_t(i)).ok();
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(Registry::Open(file).Values(kHklm, "Counts")->size(), std::size_t{kWriters * kValuesEach});
}

TEST_F(SharedRegistry, ABatchWritesTheFileOnceAtCommit) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kHklm, "Before"));
  const std::string before = ReadHostText(file);
  {
    RegistryBatch batch(registry);
    for (int i = 0; i < 50; ++i) {
      ASSERT_TRUE(registry.CreateKey(kHklm, "Step\\Key" + std::to_string(i)));
      ASSERT_TRUE(registry.SetValue(kHklm, "Step\\Key" + std::to_string(i), "", std::to_string(i)));
    }
    {
      RegistryBatch inner(registry);
      ASSERT_TRUE(registry.DeleteKey(kHklm, "Before"));
      ASSERT_TRUE(inner.Commit());
    }
    EXPECT_EQ(ReadHostText(file), before);  // nothing written before the outermost commit
    EXPECT_FALSE(registry.KeyExists(kHklm, "Before"));  // while the program sees its changes
    ASSERT_TRUE(batch.Commit());
  }
  Registry after = Registry::Open(file);
  EXPECT_FALSE(after.KeyExists(kHklm, "Before"));
  EXPECT_EQ(after.SubkeyNames(kHklm, "Step")->size(), 50u);
}

TEST_F(SharedRegistry, ABatchLeftWithoutCommitStillSavesAndAFailedCommitSaysSo) {
  Registry registry = Registry::Open(file);
  {
    RegistryBatch batch(registry);
    ASSERT_TRUE(registry.CreateKey(kHklm, "Abandoned"));
  }
  EXPECT_TRUE(Registry::Open(file).KeyExists(kHklm, "Abandoned"));
  RegistryBatch batch(registry);
  ASSERT_TRUE(registry.CreateKey(kHklm, "Unsaved"));
  registry.InjectWriteFaultForTesting(AtomicWriteFault::RenameFails);
  const Status committed = batch.Commit();
  ASSERT_FALSE(committed);
  EXPECT_NE(committed.message.find("not saved"), std::string::npos) << committed.message;
  EXPECT_FALSE(Registry::Open(file).KeyExists(kHklm, "Unsaved"));
}

TEST_F(SharedRegistry, ASaveWaitsForTheLockAndGivesUpWithAMessage) {
  Result<RegistryLock> held = RegistryLock::Acquire(file);
  ASSERT_TRUE(held);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Registry registry = Registry::Open(file);
    const Status status = registry.CreateKey(kHklm, "Blocked");
    ::_exit(!status && status.message.find("another program keeps it locked") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace platform
