/*
 * Takes an exclusive flock on the hidden lock file beside a registry file, polling every 5 ms for
 * up to 10 seconds. The returned RegistryLock owns the descriptor, so destroying it releases the
 * lock.
 */
#include "platform/system/registry_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {
namespace {

// A save holds the lock for milliseconds; a holder this slow is stuck.
constexpr std::chrono::seconds kLockPatience{10};
constexpr std::chrono::milliseconds kLockRetry{5};

}  // namespace

std::filesystem::path RegistryLockFile(const std::filesystem::path& registryFile) {
  // For a bare file name the parent path is empty, and the lock file name comes back alone,
  // relative just like its input.
  return registryFile.parent_path() / ("." + registryFile.filename().string() + ".lock");
}

Result<RegistryLock> RegistryLock::Acquire(const std::filesystem::path& registryFile) {
  const std::filesystem::path file = RegistryLockFile(registryFile);
  // O_CREAT lets the first program create the lock file, and O_NOFOLLOW refuses a symbolic link at
  // that path. The lock file is not removed here.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return Status::Failure(StatusCode::IoError, "cannot open " + file.string() + ": " + std::strerror(errno));
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  // A non-blocking flock inside a polling loop lets the wait end at a deadline, and EINTR is
  // retried at once.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    // Any error other than contention fails immediately, and the descriptor is closed so a failed
    // attempt keeps nothing open.
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
      ::close(fd);
      return Status::Failure(StatusCode::IoError,
                             "cannot lock " + file.string() + ": " +
                                 (error == EWOULDBLOCK ? std::string("another program keeps it locked") : std::strerror(error)));
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  return RegistryLock(fd);
}

RegistryLock::~RegistryLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace platform
