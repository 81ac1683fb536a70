// Records every flush and rename the process makes (this program's fsync and rename stand in
// for the C library's and pass each call on), to check the order in which commits reach the disk.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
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

// A program that ends normally flushes the renames of its last commit on the way out.
TEST(FlushOrder, TheLastCommitsRenamesAreFlushedAtExit) {
  TwoFolders folders;
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    reportTo = pipe[1];
    const bool written = static_cast<bool>(WriteFileAtomically(folders.first / "a.txt", "a"));
    std::exit(written ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string rename = "rename " + (folders.first / "a.txt").string() + "\n";
  const std::string flush = "flush " + Canonical(folders.first) + "\n";
  ASSERT_NE(report.find(rename), std::string::npos) << report;
  EXPECT_GT(report.find(flush), report.find(rename)) << report;
  EXPECT_NE(report.find(flush), std::string::npos) << report;
}

}  // namespace
}  // namespace platform
