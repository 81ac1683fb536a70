#pragma once
// Whole-file replacing on the host, the one way every persistent file of the emulated machines
// (registry, settings documents, logs) is written: a temporary file in the
// same folder is written and flushed to disk, then renamed over the target. A crash or a full
// disk at any point leaves either the previous file or the new one, never a mixture.
// (Reading is in readable_file.h, included here for the callers that do both.)

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/file_faults.h"
#include "platform/system/readable_file.h"
#include "platform/system/status.h"

namespace platform {

// Replaces `target` with `bytes`. On failure the temporary file is removed, `target` is as it
// was, and the Status names the file and the reason. `fault` (or, when None, a fault in force
// for the target, file_faults.h) makes the write fail for tests. Temporaries left in the folder
// by writers killed in the middle of a write (their process no longer runs) are removed first.
Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           AtomicWriteFault fault = AtomicWriteFault::None);

// Replaces `target` with a copy of `source` as it was opened, in the same way, without holding
// the whole file in memory.
Status CopyFileAtomically(ReadableFile& source, const std::filesystem::path& target,
                          AtomicWriteFault fault = AtomicWriteFault::None);

}  // namespace platform
