/*
 * Tests atomic writes, copies and batches against the host file system. Each fault injected
 * through AtomicWriteFault or ScopedFileFault must leave the previous file's bytes in place and no
 * temporary behind. A batch must replace its targets only on Commit, in the order they were added.
 * Each test gets its own TempFolder, so counting folder entries shows whether a temporary
 * remained. Other tests cover temporaries of dead writers, copies larger than the copy buffer, a
 * source shrunk after opening, and the read size limit.
 */
#include "platform/system/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporary) {
  TempFolder temp;
  const auto file = temp.path() / "settings.nxs";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  // The embedded zero byte checks that content is written by its length, not up to a terminator.
  ASSERT_TRUE(WriteFileAtomically(file, std::string("second\0with zero", 16)));
  EXPECT_EQ(ReadHostText(file), std::string("second\0with zero", 16));
  // One entry means the temporary was renamed into place, not left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

// The number of a process that has ended (and been reaped).
pid_t EndedProcess() {
  // The child leaves through _exit, so none of the test framework runs in it; waitpid reaps it, so
  // its number names no live process unless the system reuses it.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFile, TemporariesOfKilledWritersGoWhenTheFolderIsNextWritten) {
  TempFolder temp;
  // The test process's parent is alive throughout, so its number stands for a writer that may
  // still be at work.
  const std::string dead = std::to_string(EndedProcess()), alive = std::to_string(::getppid());
  const std::vector<std::string> stale = {".registry.txt.tmp-" + dead + "-0", ".doc.nxs.tmp-" + dead + "-17"};
  // Only ".NAME.tmp-PID-N" with a dead PID and a numeric N is stale. These names check a live PID,
  // a missing counter, a non-numeric counter, a missing leading dot and an ordinary file.
  const std::vector<std::string> kept = {".registry.txt.tmp-" + alive + "-3",  // its writer may be at work
                                         ".registry.txt.tmp-" + dead, ".notes.tmp-" + dead + "-x",
                                         "registry.txt.tmp-" + dead + "-1", "doc.nxs"};
  for (const std::string& name : stale) WriteHostFile(temp.path() / name, "half a file");
  for (const std::string& name : kept) WriteHostFile(temp.path() / name, "keep me");
  // Writing any file in the folder sweeps it; other.nxs is none of the files set up.
  ASSERT_TRUE(WriteFileAtomically(temp.path() / "other.nxs", "new"));
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(temp.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(ReadHostText(temp.path() / name), "keep me") << name;
}

// Replaces `target` with `content`, from memory or copied from a file holding it.
Status ReplaceWith(bool copied, const std::filesystem::path& target, const std::string& content, AtomicWriteFault fault) {
  if (!copied) return WriteFileAtomically(target, content, fault);
  const auto source = target.parent_path() / "source";
  std::filesystem::create_directory(source);
  WriteHostFile(source / "content", content);
  Result<ReadableFile> opened = ReadableFile::Open(source / "content");
  // Removing the source after opening checks that the copy reads the open file, not its path.
  std::filesystem::remove_all(source);  // the open file is copied as it stands
  return opened ? CopyFileAtomically(*opened, target, fault) : opened.status;
}

// All four faults, in both the write and the copy path, must give IoError with "left unchanged" in
// the message.
TEST(AtomicFile, EveryFailureLeavesThePreviousFileIntact) {
  for (bool copied : {false, true}) {
    for (AtomicWriteFault fault : {AtomicWriteFault::DiskFull, AtomicWriteFault::WriteFails,
                                   AtomicWriteFault::SyncFails, AtomicWriteFault::RenameFails}) {
      TempFolder temp;
      const auto file = temp.path() / "registry.txt";
      WriteHostFile(file, "previous content");
      Status status = ReplaceWith(copied, file, "new content that does not arrive", fault);
      ASSERT_FALSE(status) << static_cast<int>(fault) << (copied ? " copied" : "");
      EXPECT_EQ(status.code, StatusCode::IoError);
      EXPECT_NE(status.message.find("left unchanged"), std::string::npos) << status.message;
      EXPECT_EQ(ReadHostText(file), "previous content");
      // One entry: the previous file, with no temporary beside it.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1) << "temporary left behind";
    }
  }
}

// Files in two folders, each holding "old <name>" before a batch replaces it.
std::vector<std::filesystem::path> BatchTargets(const TempFolder& temp) {
  // Targets in two folders check that temporaries are cleared in each.
  std::filesystem::create_directory(temp.path() / "sub");
  std::vector<std::filesystem::path> targets = {temp.path() / "a.dat", temp.path() / "sub" / "b.dat",
                                                temp.path() / "c.dat", temp.path() / "sub" / "d.dat"};
  for (const auto& target : targets) WriteHostFile(target, "old " + target.filename().string());
  return targets;
}

std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// A batch replaces its targets in the order added: a failure in any step of the third target
// leaves the first two replaced and the others as they were, and no temporary anywhere.
TEST(AtomicFileBatch, ReplacesInOrderAndStopsWhereAFileFails) {
  for (AtomicWriteFault fault : {AtomicWriteFault::None, AtomicWriteFault::DiskFull, AtomicWriteFault::WriteFails,
                                 AtomicWriteFault::SyncFails, AtomicWriteFault::RenameFails}) {
    SCOPED_TRACE(static_cast<int>(fault));
    TempFolder temp;
    const std::vector<std::filesystem::path> targets = BatchTargets(temp);
    WriteHostFile(temp.path() / "source", "copied content");
    Result<ReadableFile> source = ReadableFile::Open(temp.path() / "source");
    ASSERT_TRUE(source);
    std::size_t expectReplaced = targets.size();
    {
      AtomicFileBatch batch;
      Status added = Status::Success();
      // Adding stops at the first failure, since a fault may show at Write or Copy and not only at
      // Commit. Target 1 goes through Copy, so both kinds share one batch.
      for (std::size_t i = 0; i < targets.size() && added; ++i) {
        const AtomicWriteFault own = i == 2 ? fault : AtomicWriteFault::None;
        added = i == 1 ? batch.Copy(*source, targets[i], own) : batch.Write(targets[i], "new " + std::to_string(i), own);
      }
      // When adding failed, its status is checked in place of a commit result, so the checks below
      // hold either way.
      const Status committed = added ? batch.Commit() : added;
      if (fault != AtomicWriteFault::None) {
        expectReplaced = 2;
        ASSERT_FALSE(committed);
        EXPECT_NE(committed.message.find("c.dat left unchanged"), std::string::npos) << committed.message;
      } else {
        ASSERT_TRUE(committed) << committed.message;
      }
      // Failing before Commit, nothing is replaced until Commit runs; what is left, Commit puts in place.
      if (!added) {
        EXPECT_EQ(batch.Replaced(), 0u);
        // The first two targets were added before the failure, so Commit of this partly filled
        // batch must still put them in place.
        ASSERT_TRUE(batch.Commit());
      }
      EXPECT_EQ(batch.Replaced(), expectReplaced);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Targets at or past expectReplaced keep their old text; target 1 holds the copied source;
      // the others hold "new <index>".
      const std::string expected = i >= expectReplaced ? "old " + targets[i].filename().string()
                                   : i == 1            ? "copied content"
                                                       : "new " + std::to_string(i);
      EXPECT_EQ(ReadHostText(targets[i]), expected) << targets[i];
    }
    // The top folder holds a.dat, c.dat, source and sub; sub holds b.dat and d.dat.
    EXPECT_EQ(EntriesIn(temp.path()), 4u) << "temporary left behind";
    EXPECT_EQ(EntriesIn(temp.path() / "sub"), 2u) << "temporary left behind";
  }
}

TEST(AtomicFileBatch, ABatchNeverCommittedChangesNothing) {
  TempFolder temp;
  const std::vector<std::filesystem::path> targets = BatchTargets(temp);
  {
    AtomicFileBatch batch;
    for (const auto& target : targets) ASSERT_TRUE(batch.Write(target, "new"));
  }
  for (const auto& target : targets) EXPECT_EQ(ReadHostText(target), "old " + target.filename().string());
  // Leaving scope without Commit must drop the temporaries: five entries are the four targets and
  // the sub folder.
  EXPECT_EQ(EntriesIn(temp.path()) + EntriesIn(temp.path() / "sub"), 5u) << "temporary left behind";
}

// A fault naming a file affects only writes to that name. A nested fault with no name affects
// every write while it lives, and once it ends the outer fault applies again.
TEST(AtomicFile, AFaultInForceReachesWritesThatPassNoneOfTheirOwn) {
  TempFolder temp;
  const auto registry = temp.path() / "registry.txt";
  const auto log = temp.path() / "unTarvik.log";
  WriteHostFile(registry, "previous registry");
  {
    ScopedFileFault full(AtomicWriteFault::DiskFull, "registry.txt");
    const Status status = WriteFileAtomically(registry, "new registry");
    ASSERT_FALSE(status);
    // The injected disk-full fault must report the system's own ENOSPC text.
    EXPECT_NE(status.message.find(std::strerror(ENOSPC)), std::string::npos) << status.message;
    EXPECT_TRUE(WriteFileAtomically(log, "log"));  // another file is not affected
    {
      ScopedFileFault everything(AtomicWriteFault::RenameFails);
      EXPECT_FALSE(WriteFileAtomically(log, "log 2"));
    }
    EXPECT_TRUE(WriteFileAtomically(log, "log 3"));  // the outer fault is in force again
    EXPECT_FALSE(WriteFileAtomically(registry, "new registry"));
  }
  EXPECT_EQ(ReadHostText(registry), "previous registry");
  EXPECT_EQ(ReadHostText(log), "log 3");
  EXPECT_TRUE(WriteFileAtomically(registry, "new registry"));
  EXPECT_EQ(ReadHostText(registry), "new registry");
}

TEST(AtomicFile, ACopyHasTheSourceBytesWhereverTheSourceLies) {
  // Larger than the copy buffer; from another file system (a memory one, when there is one) the
  // kernel may refuse to copy, and the bytes go through the buffer.
  std::string content(3 * 1024 * 1024 + 17, '\0');
  // The pattern does not repeat at any power-of-two length, so a chunk dropped, repeated or
  // shifted changes the bytes; the extra 17 bytes leave a partial last chunk.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 131 % 251);
  TempFolder temp;
  std::vector<std::filesystem::path> sources = {temp.path() / "program"};
  // The process number keeps parallel runs apart; each source is removed after its copies.
  if (std::filesystem::is_directory("/dev/shm")) sources.push_back("/dev/shm/noctaris-copy-test-" + std::to_string(::getpid()));
  for (const auto& source : sources) {
    WriteHostFile(source, content);
    Result<ReadableFile> opened = ReadableFile::Open(source);
    ASSERT_TRUE(opened) << opened.status.message;
    const auto target = temp.path() / "copy.exe";
    WriteHostFile(target, "older program");
    EXPECT_TRUE(CopyFileAtomically(*opened, target)) << source;
    EXPECT_TRUE(ReadHostText(target) == content) << source;
    // The second copy of the same open file must read from the start again, not from where the
    // first copy ended.
    EXPECT_TRUE(CopyFileAtomically(*opened, temp.path() / "again.exe"));  // a second copy starts at the beginning
    EXPECT_TRUE(ReadHostText(temp.path() / "again.exe") == content) << source;
    std::filesystem::remove(source);
  }
}

TEST(AtomicFile, ASourceThatShrankAfterOpeningLeavesTheTargetAsItWas) {
  TempFolder temp;
  const auto source = temp.path() / "program";
  const auto target = temp.path() / "copy.exe";
  WriteHostFile(source, "a program of forty bytes, give or take..");
  WriteHostFile(target, "older program");
  Result<ReadableFile> opened = ReadableFile::Open(source);
  ASSERT_TRUE(opened);
  // Shrinking after Open leaves fewer bytes than the size seen at opening; the error must name
  // byte 10.
  std::filesystem::resize_file(source, 10);
  const Status status = CopyFileAtomically(*opened, target);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message.find("ends at byte 10"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(target), "older program");
  // Two entries: the shrunk source and the unchanged target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 2) << "temporary left behind";
}

TEST(AtomicFile, MissingFolderIsReportedWithTheFileName) {
  TempFolder temp;
  Status status = WriteFileAtomically(temp.path() / "absent" / "x.txt", "x");
  ASSERT_FALSE(status);
  // The message must name the missing folder.
  EXPECT_NE(status.message.find("absent"), std::string::npos) << status.message;
}

TEST(AtomicFile, ReadHonoursTheSizeLimit) {
  TempFolder temp;
  WriteHostFile(temp.path() / "f", "0123456789");
  // The limit is inclusive: ten bytes pass a limit of 10 and fail with TooLarge at 9.
  EXPECT_EQ(*ReadHostFile(temp.path() / "f", 10), "0123456789");
  EXPECT_EQ(ReadHostFile(temp.path() / "f", 9).status.code, StatusCode::TooLarge);
  EXPECT_EQ(ReadHostFile(temp.path() / "none", 9).status.code, StatusCode::NotFound);
  EXPECT_FALSE(ReadHostFile(temp.path(), 9));  // a folder is not a file
}

}  // namespace
}  // namespace platform
