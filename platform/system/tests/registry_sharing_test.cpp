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

constexpr RegistryRoot kLocalMachine = RegistryRoot::LocalMachine;

class SharedRegistry : public ::testing::Test {
 protected:
  TempFolder temp;
  // Each test uses a registry file in its own temporary folder under the standard file name.
  std::filesystem::path file = temp.path() / std::string(kRegistryFileName);
};

// An installer opens the registry and waits at its prompt; meanwhile an uninstaller removes an
// application's keys. When the installer goes on and saves, the removal stays.
TEST_F(SharedRegistry, ASaveKeepsWhatAnotherProgramChangedMeanwhile) {
  {
    Registry setup = Registry::Open(file);
    ASSERT_TRUE(setup.CreateKey(kLocalMachine, "Software\\Uninstall\\Old"));
    ASSERT_TRUE(setup.SetValue(kLocalMachine, "Software\\Uninstall\\Old", "DisplayName", std::string("Old")));
    ASSERT_TRUE(setup.CreateKey(kLocalMachine, "Software\\Shared"));
  }
  Registry installer = Registry::Open(file);
  // The installer has seen Old while it still exists; nothing it does afterwards may bring Old
  // back.
  ASSERT_TRUE(installer.KeyExists(kLocalMachine, "Software\\Uninstall\\Old"));

  Registry uninstaller = Registry::Open(file);
  ASSERT_TRUE(uninstaller.DeleteKey(kLocalMachine, "Software\\Uninstall\\Old"));
  ASSERT_TRUE(uninstaller.SetValue(kLocalMachine, "Software\\Shared", "By", std::string("uninstaller")));

  // These changes come after the uninstaller saved; each save is applied to the file as it now is,
  // so Old stays deleted and both values on Software\Shared survive.
  ASSERT_TRUE(installer.CreateKey(kLocalMachine, "Software\\Uninstall\\New"));
  ASSERT_TRUE(installer.SetValue(kLocalMachine, "Software\\Shared", "Also", std::string("installer")));

  Registry after = Registry::Open(file);
  EXPECT_FALSE(after.KeyExists(kLocalMachine, "Software\\Uninstall\\Old"));
  EXPECT_TRUE(after.KeyExists(kLocalMachine, "Software\\Uninstall\\New"));
  EXPECT_EQ(std::get<std::string>(*after.QueryValue(kLocalMachine, "Software\\Shared", "By")), "uninstaller");
  EXPECT_EQ(std::get<std::string>(*after.QueryValue(kLocalMachine, "Software\\Shared", "Also")), "installer");
}

TEST_F(SharedRegistry, QueriesSeeWhatAnotherProgramSaved) {
  Registry reader = Registry::Open(file);
  EXPECT_FALSE(reader.KeyExists(kLocalMachine, "Software\\Later"));
  Registry writer = Registry::Open(file);
  ASSERT_TRUE(writer.CreateKey(kLocalMachine, "Software\\Later"));
  ASSERT_TRUE(writer.SetValue(kLocalMachine, "Software\\Later", "n", std::uint32_t{5}));
  // The reader opened before the key existed yet sees it, and key and value names match without
  // regard to case.
  EXPECT_TRUE(reader.KeyExists(kLocalMachine, "software\\later"));
  EXPECT_EQ(std::get<std::uint32_t>(*reader.QueryValue(kLocalMachine, "Software\\Later", "N")), 5u);
  EXPECT_EQ(*reader.SubkeyNames(kLocalMachine, "Software"), std::vector<std::string>{"Later"});
  bool created = true;
  // The flag is set false because the key already exists, even though this program never saw it
  // made.
  ASSERT_TRUE(reader.CreateKey(kLocalMachine, "Software\\Later", &created));
  EXPECT_FALSE(created);  // not logged as made by this program
  ASSERT_TRUE(writer.DeleteKey(kLocalMachine, "Software\\Later"));
  // Once another program deletes the key, setting a value in it fails with NotFound instead of
  // making the key again.
  EXPECT_EQ(reader.SetValue(kLocalMachine, "Software\\Later", "n", std::uint32_t{6}).code, StatusCode::NotFound);
}

// A change whose save failed is made again on the file as it is at the next save.
TEST_F(SharedRegistry, AChangeKeptInMemoryIsSavedIntoTheNewerFile) {
  Registry first = Registry::Open(file);
  ASSERT_TRUE(first.CreateKey(kLocalMachine, "A"));
  // With the fault set the save fails, but the change stays in memory for a later save.
  first.InjectWriteFaultForTesting(AtomicWriteFault::DiskFull);
  ASSERT_FALSE(first.SetValue(kLocalMachine, "A", "mine", std::uint32_t{1}));
  Registry second = Registry::Open(file);
  ASSERT_TRUE(second.SetValue(kLocalMachine, "A", "theirs", std::uint32_t{2}));
  EXPECT_TRUE(first.QueryValue(kLocalMachine, "A", "theirs").ok());  // re-read, with its own change still on it
  EXPECT_TRUE(first.QueryValue(kLocalMachine, "A", "mine").ok());
  first.InjectWriteFaultForTesting(AtomicWriteFault::None);
  // A save with no further change applies the kept change to the file that now also holds the
  // other program's value.
  ASSERT_TRUE(first.Save());
  Registry after = Registry::Open(file);
  EXPECT_TRUE(after.QueryValue(kLocalMachine, "A", "mine").ok());
  EXPECT_TRUE(after.QueryValue(kLocalMachine, "A", "theirs").ok());
}

// Processes writing at the same moment: every one's values arrive.
TEST_F(SharedRegistry, ConcurrentWritersLoseNoChange) {
  // Four forked processes each set 25 distinct values on one key; the final count of 100 holds
  // only if no save overwrote another's.
  constexpr int kWriters = 4, kValuesEach = 25;
  ASSERT_TRUE(Registry::Open(file).CreateKey(kLocalMachine, "Counts"));
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, running none of the parent copy's test teardown or static
    // destructors, and reports any failed SetValue as status 1.
    if (child == 0) {
      Registry mine = Registry::Open(file);
      bool ok = true;
      for (int i = 0; i < kValuesEach; ++i)
        ok = ok && mine.SetValue(kLocalMachine, "Counts", std::to_string(w) + "-" + std::to_string(i), std::uint32_t(i)).ok();
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(Registry::Open(file).Values(kLocalMachine, "Counts")->size(), std::size_t{kWriters * kValuesEach});
}

TEST_F(SharedRegistry, ABatchWritesTheFileOnceAtCommit) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kLocalMachine, "Before"));
  // The file text after this save is the measure: no change inside the batch may alter it until
  // the outer commit.
  const std::string before = ReadHostText(file);
  {
    RegistryBatch batch(registry);
    for (int i = 0; i < 50; ++i) {
      ASSERT_TRUE(registry.CreateKey(kLocalMachine, "Step\\Key" + std::to_string(i)));
      ASSERT_TRUE(registry.SetValue(kLocalMachine, "Step\\Key" + std::to_string(i), "", std::to_string(i)));
    }
    {
      // Batches nest, and committing the inner one ends only that batch.
      RegistryBatch inner(registry);
      ASSERT_TRUE(registry.DeleteKey(kLocalMachine, "Before"));
      ASSERT_TRUE(inner.Commit());
    }
    EXPECT_EQ(ReadHostText(file), before);  // nothing written before the outermost commit
    EXPECT_FALSE(registry.KeyExists(kLocalMachine, "Before"));  // while the program sees its changes
    ASSERT_TRUE(batch.Commit());
  }
  Registry after = Registry::Open(file);
  EXPECT_FALSE(after.KeyExists(kLocalMachine, "Before"));
  // All 50 keys and the deletion arrive through the single outer commit.
  EXPECT_EQ(after.SubkeyNames(kLocalMachine, "Step")->size(), 50u);
}

TEST_F(SharedRegistry, ABatchLeftWithoutCommitStillSavesAndAFailedCommitSaysSo) {
  Registry registry = Registry::Open(file);
  {
    // Leaving the scope without Commit still saves the change, as the next check shows.
    RegistryBatch batch(registry);
    ASSERT_TRUE(registry.CreateKey(kLocalMachine, "Abandoned"));
  }
  EXPECT_TRUE(Registry::Open(file).KeyExists(kLocalMachine, "Abandoned"));
  RegistryBatch batch(registry);
  ASSERT_TRUE(registry.CreateKey(kLocalMachine, "Unsaved"));
  // A failed rename leaves the old file in place, so the commit reports the change as not saved
  // and a fresh open does not see it.
  registry.InjectWriteFaultForTesting(AtomicWriteFault::RenameFails);
  const Status committed = batch.Commit();
  ASSERT_FALSE(committed);
  EXPECT_NE(committed.message.find("not saved"), std::string::npos) << committed.message;
  EXPECT_FALSE(Registry::Open(file).KeyExists(kLocalMachine, "Unsaved"));
}

// A step's other file (a log of what the step wrote) is replaced in the same save, after the
// registry file: a registry that is not saved leaves it as it was, and a file that cannot be
// written does not keep the registry from being saved.
TEST_F(SharedRegistry, AFileAlongsideIsReplacedAfterTheRegistryInTheSameSave) {
  struct Case {
    const char* name;
    bool changed;
    AtomicWriteFault registryFault;
    AtomicWriteFault alongsideFault;
    bool registrySaved;
    bool alongsideReplaced;
  };
  // Each case pairs a registry fault with a fault for the log file: a registry fault leaves both
  // files as they were, while a log fault leaves only the log unchanged.
  const Case cases[] = {
      {"both saved", true, AtomicWriteFault::None, AtomicWriteFault::None, true, true},
      {"nothing to save in the registry", false, AtomicWriteFault::None, AtomicWriteFault::None, false, true},
      {"registry not replaced", true, AtomicWriteFault::RenameFails, AtomicWriteFault::None, false, false},
      {"registry not flushed", true, AtomicWriteFault::SyncFails, AtomicWriteFault::None, false, false},
      {"file alongside not written", true, AtomicWriteFault::None, AtomicWriteFault::WriteFails, true, false},
      {"file alongside not replaced", true, AtomicWriteFault::None, AtomicWriteFault::RenameFails, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file gives each case a fresh registry, so whether Step exists depends on this
    // case's save alone.
    std::filesystem::remove(file);
    const std::filesystem::path log = temp.path() / "step" / "step.log";
    testing::WriteHostFile(log, "before");
    Registry registry = Registry::Open(file);
    RegistryBatch batch(registry);
    if (c.changed) {
      ASSERT_TRUE(registry.CreateKey(kLocalMachine, "Step"));
    }
    registry.InjectWriteFaultForTesting(c.registryFault);
    // The callback adds the log to the files this commit replaces, with its own injected fault.
    const Status committed = batch.Commit([&](AtomicFileBatch& files) { return files.Write(log, "after", c.alongsideFault); });
    // Commit succeeds only when the registry was saved or had nothing to save, and the log was
    // replaced. With no change, the registry is not written but the log still is.
    EXPECT_EQ(committed.ok(), c.registrySaved == c.changed && c.alongsideReplaced) << committed.message;
    EXPECT_EQ(Registry::Open(file).KeyExists(kLocalMachine, "Step"), c.registrySaved);
    EXPECT_EQ(ReadHostText(log), c.alongsideReplaced ? "after" : "before");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(log.parent_path()), {}), 1);  // no temporary left
  }
}

TEST_F(SharedRegistry, ASaveWaitsForTheLockAndGivesUpWithAMessage) {
  // The parent holds the lock for the whole test, so the child can never get it.
  Result<RegistryLock> held = RegistryLock::Acquire(file);
  ASSERT_TRUE(held);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Registry registry = Registry::Open(file);
    // CreateKey saves at once, so it must wait for the lock, give up and say why; the child's exit
    // status tells whether that message came.
    const Status status = registry.CreateKey(kLocalMachine, "Blocked");
    ::_exit(!status && status.message.find("another program keeps it locked") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The blocked save wrote nothing, so no registry file was ever created.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace platform
