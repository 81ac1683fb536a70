#pragma once
// Whole-file replacing on the host, the one way every persistent file of the emulated machines
// (registry, settings documents, logs) is written: a temporary file in the
// same folder is written and flushed to disk, then renamed over the target. A crash or a full
// disk at any point leaves either the previous file or the new one, never a mixture.
// (Reading is in readable_file.h, included here for the callers that do both.)

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Flushes the folders whose entries commits of this process renamed and that no later commit has
// flushed yet; nothing to wait for when there are none. It runs at exit, and before this process
// deletes or renames an entry otherwise (file_system.h) or starts a program. The device loader,
// a library with its own copy of this code and so its own list, calls it before handing back,
// and the installer before handing over to it.
void FlushRenamedEntries();

// Several files replaced as one step, the disk waited for once in all rather than twice for each
// file: each new content goes to a temporary beside its target first; Commit flushes all
// temporaries together, then renames each over its target in the order added. Killed or cut off
// at any moment, each target holds its previous content or its new one, whole; when Commit
// succeeds, every new content is on disk. The folders whose entries it renamed are flushed with
// the next commit's temporaries, in the same wait, so that a commit renames nothing before every
// earlier commit's renames are on disk (see FlushRenamedEntries). Faults and failures are those of
// WriteFileAtomically and CopyFileAtomically, and leave the target concerned as it was.
class AtomicFileBatch {
 public:
  AtomicFileBatch() = default;
  ~AtomicFileBatch();  // removes the temporaries not renamed
  AtomicFileBatch(const AtomicFileBatch&) = delete;
  AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

  Status Write(const std::filesystem::path& target, std::string_view bytes, AtomicWriteFault fault = AtomicWriteFault::None);
  // `permissions`, when given, are the copy's from the start, so the target never has others.
  Status Copy(ReadableFile& source, const std::filesystem::path& target, AtomicWriteFault fault = AtomicWriteFault::None,
              std::optional<std::filesystem::perms> permissions = std::nullopt);
  // On failure the targets added before the one the Status names are replaced, the others not.
  Status Commit();
  // How many targets, counted in the order added, are replaced.
  std::size_t Replaced() const { return replaced_; }

 private:
  struct Replacement {
    std::filesystem::path target;
    std::filesystem::path temporary;
    AtomicWriteFault fault;
    int fd = -1;
    std::string problem;  // why flushing or closing the temporary failed
  };
  template <typename Fill>
  Status Add(const std::filesystem::path& target, AtomicWriteFault fault, Fill fill);

  std::vector<Replacement> replacements_;
  std::size_t replaced_ = 0;
};

}  // namespace platform
