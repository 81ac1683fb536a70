/*
 * Holds the one process-wide fault setting and answers, for each file, which write or open fault
 * applies to it. Each ScopedFileFault saves the setting it replaces and restores it when
 * destroyed, so scopes must end in the reverse order of their creation.
 */
#include "platform/system/file_faults.h"

#include <utility>

namespace platform {
namespace {

bool Names(const std::string& fileName, const std::filesystem::path& file) {
  return fileName.empty() || file.filename() == fileName;
}

}  // namespace

ScopedFileFault::InForce& ScopedFileFault::Current() {
  static InForce current;
  return current;
}

ScopedFileFault::ScopedFileFault(AtomicWriteFault fault, std::string fileName) : previous_(Current()) {
  // A scope sets one kind of fault; the other kind is None while it is in force, even when an
  // outer scope set it.
  Current() = InForce{fault, OpenFault::None, std::move(fileName)};
}

ScopedFileFault::ScopedFileFault(OpenFault fault, std::string fileName) : previous_(Current()) {
  Current() = InForce{AtomicWriteFault::None, fault, std::move(fileName)};
}

ScopedFileFault::~ScopedFileFault() { Current() = std::move(previous_); }

AtomicWriteFault InjectedWriteFault(const std::filesystem::path& file) {
  const ScopedFileFault::InForce& current = ScopedFileFault::Current();
  return Names(current.fileName, file) ? current.write : AtomicWriteFault::None;
}

OpenFault InjectedOpenFault(const std::filesystem::path& file) {
  const ScopedFileFault::InForce& current = ScopedFileFault::Current();
  return Names(current.fileName, file) ? current.open : OpenFault::None;
}

}  // namespace platform
