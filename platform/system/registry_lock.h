#pragma once
// The lock every program takes on a registry file while it reads, changes and replaces it, so
// that two programs' saves never cross. It is an advisory lock (flock) on a lock file beside the
// registry file: the registry file itself is replaced by each save, so it cannot carry the lock.

#include <filesystem>

#include "platform/system/status.h"

namespace platform {

class RegistryLock {
 public:
  // Waits a bounded time for the lock; fails with a message when another program keeps it.
  static Result<RegistryLock> Acquire(const std::filesystem::path& registryFile);

  RegistryLock(RegistryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  RegistryLock& operator=(RegistryLock&&) = delete;
  RegistryLock(const RegistryLock&) = delete;
  RegistryLock& operator=(const RegistryLock&) = delete;
  ~RegistryLock();

 private:
  explicit RegistryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// ".registry.txt.lock" beside "registry.txt".
std::filesystem::path RegistryLockFile(const std::filesystem::path& registryFile);

}  // namespace platform
