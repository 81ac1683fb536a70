#pragma once
// Whole-file reading and replacing on the host, the one way every persistent file of the
// emulated machines (registry, settings documents, logs) is written: a temporary file in the
// same folder is written and flushed to disk, then renamed over the target. A crash or a full
// disk at any point leaves either the previous file or the new one, never a mixture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace platform {

// Failures a test can inject to show that a failed write leaves the previous file intact.
enum class AtomicWriteFault {
  None,
  DiskFull,     // the temporary file takes only half of the bytes, then the disk is full
  SyncFails,    // flushing the temporary file to disk fails
  RenameFails,  // the final rename over the target fails
};

// Replaces `target` with `bytes`. On failure the temporary file is removed, `target` is as it
// was, and the Status names the file and the reason.
Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           AtomicWriteFault fault = AtomicWriteFault::None);

// Reads a whole regular file; refuses (TooLarge) a file longer than `maxBytes`.
Result<std::string> ReadHostFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
