// Records every flush and rename the process makes (this program's fsync and rename stand in
// for the C library's and pass each call on), to check the order in which commits reach the disk.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/atomic_file.h"
#include "platform/system/file_system.h"
#include "platform/system/tests/temp_folder.h"

namespace {

std::mutex eventsMutex;
std::vector<std::string> events;  // "flush <path>" or "rename <new name>", in the order made
int reportTo = -1;                // where a child process writes its events as they come, a line each

void Record(std::string event) {
  std::lock_guard lock(eventsMutex);
  if (reportTo >= 0) {
    event += '\n';
    if (::write(reportTo, event.data(), event.size()) != static_cast<ssize_t>(event.size())) std::abort();
    return;
  }
  events.push_back(std::move(event));
}

std::string PathOf(int fd) {
  char link[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
  return length < 0 ? std::string() : std::string(link, static_cast<std::size_t>(length));
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  Record("flush " + PathOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  const int result = real(from, to);
  if (result == 0) Record("rename " + std::string(to));
  return result;
}

namespace platform {
namespace {

using testing::TempFolder;
using testing::WriteHostFile;

std::vector<std::string> TakeEvents() {
  std::lock_guard lock(eventsMutex);
  return std::exchange(events, {});
}

// Where `event` stands among `all`, or -1 when it is not there.
long Position(const std::vector<std::string>& all, const std::string& event) {
  const auto found = std::find(all.begin(), all.end(), event);
  return found == all.end() ? -1 : static_cast<long>(found - all.begin());
}

std::string Canonical(const std::filesystem::path& path) { return std::filesystem::canonical(path).string(); }

struct TwoFolders {
  TempFolder temp;
  std::filesystem::path first = temp.path() / "first", second = temp.path() / "second";
  TwoFolders() {
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    FlushRenamedEntries();
    TakeEvents();
  }
};

TEST(FlushOrder, ACommitRenamesNothingBeforeTheEarlierCommitsRenamesAreOnDisk) {
  TwoFolders folders;
  ASSERT_TRUE(WriteFileAtomically(folders.first / "a.txt", "a"));
  ASSERT_TRUE(WriteFileAtomically(folders.second / "b.txt", "b"));
  const std::vector<std::string> afterCommits = TakeEvents();
  const std::string first = Canonical(folders.first), second = Canonical(folders.second);
  const long renamedA = Position(afterCommits, "rename " + (folders.first / "a.txt").string());
  const long flushedFirst = Position(afterCommits, "flush " + first);
  const long renamedB = Position(afterCommits, "rename " + (folders.second / "b.txt").string());
  ASSERT_GE(renamedA, 0);
  ASSERT_GE(renamedB, 0);
  EXPECT_GT(flushedFirst, renamedA);
  EXPECT_LT(flushedFirst, renamedB);
  // The last commit's folder waits for the next one, or for a flush asked for.
  EXPECT_EQ(Position(afterCommits, "flush " + second), -1);
  FlushRenamedEntries();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"flush " + second});
  FlushRenamedEntries();
  EXPECT_TRUE(TakeEvents().empty());
}

// Deleting or renaming an entry may undo what an earlier commit's renames only assume: those are
// on disk first.
TEST(FlushOrder, DeletingOrRenamingFlushesTheRenamesBefore) {
  struct Case {
    const char* name;
    Status (*act)(const MachineRoot&);
  };
  const Case cases[] = {
      {"delete a file", [](const MachineRoot& root) { return DeleteFile(root, "\\other.txt"); }},
      {"delete a folder", [](const MachineRoot& root) { return DeleteFolder(root, "\\empty"); }},
      {"rename an entry", [](const MachineRoot& root) { return RenameEntry(root, "\\other.txt", "\\moved.txt"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoFolders folders;
    const MachineRoot root{folders.temp.path(), MachineKind::Device};
    WriteHostFile(folders.temp.path() / "other.txt", "other");
    std::filesystem::create_directories(folders.temp.path() / "empty");
    ASSERT_TRUE(WriteFileAtomically(folders.first / "a.txt", "a"));
    TakeEvents();
    ASSERT_TRUE(c.act(root));
    const std::vector<std::string> during = TakeEvents();
    EXPECT_GE(Position(during, "flush " + Canonical(folders.first)), 0);
  }
}

// At its end a program flushes the folders of its last commit. A commit made later still (by
// the destructor of a static object made before the first commit) flushes its own at once.
void CommitThenEnd(const std::filesystem::path& folder) {
  static std::filesystem::path late;
  late = folder / "second" / "b.txt";
  // Made in a fresh process (the death test's) before any commit, so it runs after the flush.
  std::atexit([] { (void)WriteFileAtomically(late, "b"); });
  const bool written = static_cast<bool>(WriteFileAtomically(folder / "first" / "a.txt", "a"));
  std::exit(written ? 0 : 1);
}

// Where `line` stands in `report` (its offset), or -1 when it is not there.
long LineAt(const std::string& report, const std::string& line) {
  const std::size_t at = report.find(line + "\n");
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

TEST(FlushOrderDeathTest, TheFoldersOfTheLastCommitsAreFlushedAtTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The death test runs this test afresh in a new process, which takes the parent's folder.
  constexpr const char* kFolderVariable = "NOCTARIS_FLUSH_ORDER_FOLDER";
  std::optional<TempFolder> temp;
  std::filesystem::path folder;
  if (const char* given = std::getenv(kFolderVariable)) {
    folder = given;
  } else {
    temp.emplace();
    folder = temp->path();
    std::filesystem::create_directories(folder / "first");
    std::filesystem::create_directories(folder / "second");
    ::setenv(kFolderVariable, folder.c_str(), 1);
  }
  EXPECT_EXIT(
      {
        reportTo = ::open((folder / "events.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        CommitThenEnd(folder);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv(kFolderVariable);
  const std::string report = testing::ReadHostText(folder / "events.txt");
  SCOPED_TRACE(report);
  const struct {
    const char* folder;
    const char* file;
  } commits[] = {{"first", "a.txt"}, {"second", "b.txt"}};
  for (const auto& commit : commits) {
    const long renamed = LineAt(report, "rename " + (folder / commit.folder / commit.file).string());
    const long flushed = LineAt(report, "flush " + Canonical(folder / commit.folder));
    ASSERT_GE(renamed, 0) << commit.file;
    EXPECT_GT(flushed, renamed) << commit.folder;
  }
}

}  // namespace
}  // namespace platform
