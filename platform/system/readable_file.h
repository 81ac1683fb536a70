#pragma once
// The one way files from outside are opened for reading on the host. The opening never blocks
// and never reads from anything but a regular file: the file is opened non-blocking and examined
// through the open descriptor, so a named pipe, a device (/dev/zero) or a folder in its place,
// even one swapped in after an earlier check, is refused before a byte is read.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/system/status.h"

namespace platform {

class ReadableFile {
 public:
  // NotFound for a missing file, IoError for anything that is not a regular file or cannot be
  // opened; the message names the file.
  static Result<ReadableFile> Open(const std::filesystem::path& file);

  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  // Bytes in the file when it was opened.
  std::uintmax_t Size() const { return size_; }

  // TooLarge, naming the file, when it is longer than `maxBytes`.
  Status FitsIn(std::uintmax_t maxBytes) const;

  // The whole file; a file longer than `maxBytes` is refused (TooLarge) without reading it.
  Result<std::string> ReadAll(std::uintmax_t maxBytes);

  // Exactly bytes.size() bytes from `offset`; IoError when the file ends before.
  Status ReadAt(std::uintmax_t offset, std::span<char> bytes);

  // The first `bytes` bytes appended to the open file `targetFd` (named `target` in messages),
  // copied by the kernel where it can, never through a buffer of the whole file; IoError when
  // this file ends before or the target cannot take them.
  Status CopyInto(int targetFd, const std::filesystem::path& target, std::uintmax_t bytes);

 private:
  ReadableFile(int fd, std::uintmax_t size, std::filesystem::path path);
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::filesystem::path path_;
};

// Opens and reads a whole regular file; refuses (TooLarge) a file longer than `maxBytes`.
Result<std::string> ReadHostFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
