/*
 * Tests that host files are read only when they are regular files and that a file swapped between
 * the type check and the open is caught. It also tests that an opened ReadableFile reports its
 * size, refuses a whole read over a limit, and reads exact byte ranges. ScopedFileFault injects
 * the swap for the length of its scope.
 */
#include "platform/system/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/system/file_faults.h"
#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::WriteHostFile;

// Reads `file` on another thread. Should the read block (a pipe without a writer), the pipe is
// given a writer that closes at once, so the test fails instead of hanging.
Result<std::string> ReadWithoutHanging(const std::filesystem::path& file) {
  auto reading = std::async(std::launch::async, [file] { return ReadHostFile(file, 1 << 20); });
  if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "reading " << file << " blocked";
    // A non-blocking write open of a FIFO fails when no reader has it open, and otherwise lets a
    // blocked reader go on and see end of file when this closes, so the test fails rather than
    // hangs.
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return reading.get();
}

TEST(ReadableFile, AnythingButARegularFileIsRefusedWithoutBlocking) {
  TempFolder temp;
  const auto pipe = temp.path() / "pipe.nxs";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto zero = temp.path() / "nx-user.txt";
  // The link points at a character device that never ends; the reader must judge the target's type
  // rather than the link's and refuse it.
  std::filesystem::create_symlink("/dev/zero", zero);
  const auto folder = temp.path() / "folder";
  std::filesystem::create_directory(folder);

  for (const auto& file : {pipe, zero, folder}) {
    const Result<std::string> read = ReadWithoutHanging(file);
    ASSERT_FALSE(read) << file;
    EXPECT_EQ(read.status.code, StatusCode::IoError) << file;
    EXPECT_NE(read.status.message.find("not a regular file"), std::string::npos) << read.status.message;
    EXPECT_NE(read.status.message.find(file.string()), std::string::npos) << read.status.message;
  }
}

TEST(ReadableFile, AFileChangedBetweenCheckAndOpenIsReported) {
  TempFolder temp;
  const auto file = temp.path() / "winter.nxs";
  const auto other = temp.path() / "other.nxs";
  WriteHostFile(file, "content");
  WriteHostFile(other, "other");
  {
    ScopedFileFault vanishes(OpenFault::Vanishes, "winter.nxs");
    const Result<std::string> read = ReadWithoutHanging(file);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.status.code, StatusCode::NotFound);
    EXPECT_EQ(*ReadWithoutHanging(other), "other");  // the fault names one file
  }
  // The content is written again so the next case starts from a regular file.
  WriteHostFile(file, "content");
  {
    ScopedFileFault becomesPipe(OpenFault::BecomesPipe);
    const Result<std::string> read = ReadWithoutHanging(file);
    ASSERT_FALSE(read);
    EXPECT_NE(read.status.message.find("not a regular file"), std::string::npos) << read.status.message;
  }
  std::filesystem::remove(file);
  WriteHostFile(file, "back");
  EXPECT_EQ(*ReadWithoutHanging(file), "back");  // the fault ended with its scope
}

TEST(ReadableFile, ReadsWholeFilesAndExactRanges) {
  TempFolder temp;
  const auto file = temp.path() / "starcatalog.dat";
  WriteHostFile(file, "0123456789");
  Result<ReadableFile> opened = ReadableFile::Open(file);
  ASSERT_TRUE(opened) << opened.status.message;
  EXPECT_EQ(opened->Size(), 10u);
  // The argument is the largest size allowed: 9 is one byte short of the 10-byte file, 10 is
  // enough.
  EXPECT_EQ(opened->ReadAll(9).status.code, StatusCode::TooLarge);
  EXPECT_EQ(*opened->ReadAll(10), "0123456789");

  std::string range(4, '\0');
  ASSERT_TRUE(opened->ReadAt(3, range));
  EXPECT_EQ(range, "3456");
  // Four bytes from byte 8 would need bytes up to 12, past the end at 10, so the read fails and
  // the message says where the file ends.
  const Status beyond = opened->ReadAt(8, range);
  ASSERT_FALSE(beyond);
  EXPECT_NE(beyond.message.find("ends at byte 10"), std::string::npos) << beyond.message;

  EXPECT_EQ(ReadableFile::Open(temp.path() / "missing").status.code, StatusCode::NotFound);
}

}  // namespace
}  // namespace platform
