#pragma once
// Faults that tests inject into the host file operations of platform/system, to show that a
// failure at any step of writing or reading a file leaves the files as they were and is
// reported. A fault is either passed to one call (WriteFileAtomically's `fault`) or put in force
// for the whole process by a ScopedFileFault, which reaches code that passes no fault of its own
// (documents, the registry, the installer's files). Faults in force are for single-threaded tests.

#include <filesystem>
#include <string>

namespace platform {

// Failures of an atomic write (atomic_file.h).
enum class AtomicWriteFault {
  None,
  DiskFull,     // the temporary file takes only half of the bytes, then the disk is full
  WriteFails,   // writing the temporary file fails at once (an I/O error)
  SyncFails,    // flushing the temporary file to disk fails
  RenameFails,  // the final rename over the target fails (also the rename that sets a file aside)
};

// What happens to a file between the check that it is there and its opening for reading.
enum class OpenFault {
  None,
  Vanishes,     // the file is deleted
  BecomesPipe,  // the file is replaced by a named pipe with no writer
  Denied,       // the file stays, but opening it is refused (no permission)
};

// While alive, operations on files named `fileName` (the last component of the path; every file
// when empty) meet `fault`. Scopes nest: the inner one is in force until it ends.
class ScopedFileFault {
 public:
  explicit ScopedFileFault(AtomicWriteFault fault, std::string fileName = {});
  explicit ScopedFileFault(OpenFault fault, std::string fileName = {});
  ~ScopedFileFault();
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;

 private:
  struct InForce {
    AtomicWriteFault write = AtomicWriteFault::None;
    OpenFault open = OpenFault::None;
    std::string fileName;
  };
  friend AtomicWriteFault InjectedWriteFault(const std::filesystem::path& file);
  friend OpenFault InjectedOpenFault(const std::filesystem::path& file);
  static InForce& Current();
  InForce previous_;
};

// The faults in force for `file`; None when no scope names it.
AtomicWriteFault InjectedWriteFault(const std::filesystem::path& file);
OpenFault InjectedOpenFault(const std::filesystem::path& file);

}  // namespace platform
