#pragma once
// File operations of the emulated machines, addressed by machine paths (see device_paths.h).
// Every operation maps its paths first; a refused path fails with InvalidPath and touches nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

namespace platform {

class AtomicFileBatch;

struct FolderEntry {
  std::string name;  // as spelled on disk
  bool isFolder = false;
  std::uintmax_t sizeBytes = 0;  // 0 for folders
};

bool FileExists(const MachineRoot& root, std::string_view path);
bool FolderExists(const MachineRoot& root, std::string_view path);

// Reads a whole file; a file longer than `maxBytes` is refused (TooLarge) without reading it.
Result<std::string> ReadWholeFile(const MachineRoot& root, std::string_view path, std::uintmax_t maxBytes);

// Replaces or creates a file atomically (see atomic_file.h); its folder must exist.
Status WriteWholeFile(const MachineRoot& root, std::string_view path, std::string_view bytes);

// Entries of a folder whose names match `pattern` ("*" any run, "?" one character, letters in
// any case; "*.*" matches every name), sorted case-insensitively.
Result<std::vector<FolderEntry>> ListFolder(const MachineRoot& root, std::string_view folder,
                                            std::string_view pattern = "*");

// Creates a folder and any missing folders above it; an existing folder is success.
Status CreateFolder(const MachineRoot& root, std::string_view path);

// Creates one folder whose parent exists: NotFound when the parent is missing, AlreadyExists
// when the folder is there already (a file of that name is an IoError).
Status CreateSingleFolder(const MachineRoot& root, std::string_view path);

Status DeleteFile(const MachineRoot& root, std::string_view path);
Status DeleteFolder(const MachineRoot& root, std::string_view path);  // only an empty folder

// Renames or moves a file or folder; fails with AlreadyExists when `to` names another entry.
// Changing only the case of a name is allowed.
Status RenameEntry(const MachineRoot& root, std::string_view from, std::string_view to);

// Copies a file; an existing target is replaced only when `replaceExisting` is set.
Status CopyFile(const MachineRoot& root, std::string_view from, std::string_view to, bool replaceExisting);
// The same copy added to `batch`, so that the target is replaced at the batch's Commit.
Status CopyFile(const MachineRoot& root, std::string_view from, std::string_view to, bool replaceExisting,
                AtomicFileBatch& batch);

// The read-only attribute: a file that no one may write (no write permission bit on the host).
// Clearing it gives the owner write permission back; the other permissions stay.
Result<bool> IsReadOnly(const MachineRoot& root, std::string_view path);
Status SetReadOnly(const MachineRoot& root, std::string_view path, bool readOnly);

// The short (8.3) form of an existing path. These file systems keep no short names, so an
// existing path is its own short form, as on a desktop volume without them; a malformed path
// fails with InvalidPath, a missing one with NotFound.
Result<std::string> ShortPathName(const MachineRoot& root, std::string_view path);

// True when `name` matches a wildcard pattern as ListFolder matches it.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace platform
