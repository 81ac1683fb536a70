/*
 * ReadableFile owns one read-only descriptor, together with the file's size as found when opening
 * and its path for messages; a move hands the descriptor over, and the destructor closes it. Open
 * admits only regular files. Every read goes through pread or copy_file_range with explicit
 * offsets, so none of them depends on or moves the source descriptor's own position. ReadHostFile
 * ties Open and ReadAll together.
 */
#include "platform/system/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/file_faults.h"

namespace platform {
namespace {

Status Failure(const std::string& what, const std::filesystem::path& file, int error) {
  // ENOENT and ENOTDIR become NotFound, which ReadProfileFile reads as an empty file.
  const StatusCode code = (error == ENOENT || error == ENOTDIR) ? StatusCode::NotFound : StatusCode::IoError;
  return Status::Failure(code, "could not " + what + " " + file.string() + ": " + std::strerror(error));
}

// Carries out an injected fault: the file changes between the caller's check and the opening.
void MeetOpenFault(const std::filesystem::path& file) {
  const OpenFault fault = InjectedOpenFault(file);
  // None and Denied leave the disk as it is; any other fault removes the file, and BecomesPipe
  // puts a FIFO in its place, which Open then refuses as not a regular file.
  if (fault == OpenFault::None || fault == OpenFault::Denied) return;
  ::unlink(file.c_str());
  if (fault == OpenFault::BecomesPipe) ::mkfifo(file.c_str(), 0600);
}

}  // namespace

ReadableFile::ReadableFile(int fd, std::uintmax_t size, std::filesystem::path path)
    : fd_(fd), size_(size), path_(std::move(path)) {}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), path_(std::move(other.path_)) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    path_ = std::move(other.path_);
  }
  return *this;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

Result<ReadableFile> ReadableFile::Open(const std::filesystem::path& file) {
  MeetOpenFault(file);
  if (InjectedOpenFault(file) == OpenFault::Denied) return Failure("open", file, EACCES);
  // Non-blocking, so that opening a pipe without a writer returns at once.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure("open", file, errno);
  // The descriptor is wrapped at once, so the early returns below close it.
  ReadableFile opened(fd, 0, file);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure("examine", file, errno);
  if (!S_ISREG(info.st_mode))
    return Status::Failure(StatusCode::IoError, "could not read " + file.string() + ": not a regular file");
  // The size is fixed here; ReadAll and FitsIn go by it even if the file changes later.
  opened.size_ = static_cast<std::uintmax_t>(info.st_size);
  return opened;
}

Status ReadableFile::FitsIn(std::uintmax_t maxBytes) const {
  if (size_ <= maxBytes) return Status::Success();
  return Status::Failure(StatusCode::TooLarge, "could not read " + path_.string() + ": " + std::to_string(size_) +
                                                   " bytes, more than the " + std::to_string(maxBytes) + " allowed");
}

Result<std::string> ReadableFile::ReadAll(std::uintmax_t maxBytes) {
  if (Status fits = FitsIn(maxBytes); !fits) return fits;
  // Bytes added to the file after opening are not read.
  std::string content(static_cast<std::size_t>(size_), '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = ::pread(fd_, content.data() + filled, content.size() - filled, static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure("read", path_, errno);
    if (got == 0) break;  // the file shrank while being read
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return content;
}

// Unlike ReadAll, reaching the end early is a failure here, and the range is not checked against
// the size.
Status ReadableFile::ReadAt(std::uintmax_t offset, std::span<char> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got =
        ::pread(fd_, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure("read", path_, errno);
    if (got == 0)
      return Status::Failure(StatusCode::IoError, "could not read " + path_.string() + ": it ends at byte " +
                                                      std::to_string(offset + filled));
    filled += static_cast<std::size_t>(got);
  }
  return Status::Success();
}

Status ReadableFile::CopyInto(int targetFd, const std::filesystem::path& target, std::uintmax_t bytes) {
  const auto failed = [&](int error) {
    return Status::Failure(StatusCode::IoError, "could not copy " + path_.string() + " into " + target.string() + ": " +
                                                    std::strerror(error));
  };
  const auto endsEarly = [&](std::uintmax_t at) {
    return Status::Failure(StatusCode::IoError, "could not copy " + path_.string() + ": it ends at byte " + std::to_string(at));
  };
  // The source is read from byte 0; the target is written at its own file position, which both
  // copy_file_range with a null offset and write advance.
  off_t offset = 0;
  std::uintmax_t left = bytes;
  // In the kernel, page cache to page cache; another file system or an older kernel may refuse
  // it before a byte is copied, and then the bytes go through a small buffer.
  while (left > 0) {
    const ssize_t copied = ::copy_file_range(fd_, &offset, targetFd, nullptr, left, 0);
    if (copied < 0 && errno == EINTR) continue;
    // The fallback is taken only before the first byte is copied; the same errors after that fail
    // the copy.
    if (copied < 0 && offset == 0 &&
        (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM))
      break;
    if (copied < 0) return failed(errno);
    if (copied == 0) return endsEarly(static_cast<std::uintmax_t>(offset));
    left -= static_cast<std::uintmax_t>(copied);
  }
  constexpr std::size_t kBufferBytes = 1 << 20;
  // The buffer holds at most 1 MiB, and is empty when the kernel copied everything.
  std::string buffer(left > 0 ? static_cast<std::size_t>(std::min<std::uintmax_t>(left, kBufferBytes)) : 0, '\0');
  while (left > 0) {
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(left, buffer.size()));
    // Since the fallback starts only at offset 0, the first read here starts at the beginning of
    // the source.
    const ssize_t got = ::pread(fd_, buffer.data(), chunk, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure("read", path_, errno);
    if (got == 0) return endsEarly(static_cast<std::uintmax_t>(offset));
    // write may put fewer bytes than asked, so it repeats until the whole chunk is out.
    for (std::size_t done = 0; done < static_cast<std::size_t>(got);) {
      const ssize_t put = ::write(targetFd, buffer.data() + done, static_cast<std::size_t>(got) - done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return failed(errno);
      done += static_cast<std::size_t>(put);
    }
    offset += got;
    left -= static_cast<std::uintmax_t>(got);
  }
  return Status::Success();
}

Result<std::string> ReadHostFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  Result<ReadableFile> opened = ReadableFile::Open(file);
  if (!opened) return opened.status;
  // The size is checked against maxBytes before any byte is read.
  return opened->ReadAll(maxBytes);
}

}  // namespace platform
