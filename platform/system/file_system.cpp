/*
 * Implements the machine-path file operations on the host file system. Each operation first maps
 * its paths with MapToHost and returns that status unchanged on refusal, then inspects the host
 * entry through StatusOf, and only then acts. Host errors become statuses through HostFailure.
 * DeleteFile, DeleteFolder and RenameEntry flush earlier renames before acting, and writes and
 * copies go through the atomic file code, so a failed write leaves the target as it was.
 */
#include "platform/system/file_system.h"

#include <algorithm>

#include "platform/system/ascii_case.h"
#include "platform/system/atomic_file.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The largest file CopyFile takes: the emulated machines hold documents, logs and installation
// files, none near this size.
constexpr std::uintmax_t kMaxCopiedFileBytes = 256 * 1024 * 1024;

Status HostFailure(const std::string& what, std::string_view path, const std::error_code& error) {
  // Only two host errors get their own codes: a missing entry is NotFound and a folder that still
  // has entries is NotEmpty; every other error, permission errors included, is IoError.
  const StatusCode code = error == std::errc::no_such_file_or_directory ? StatusCode::NotFound
                          : error == std::errc::directory_not_empty     ? StatusCode::NotEmpty
                                                                        : StatusCode::IoError;
  return Status::Failure(code, "could not " + what + " \"" + std::string(path) + "\": " + error.message());
}

Status Missing(std::string_view path, const char* what) {
  return Status::Failure(StatusCode::NotFound, std::string(what) + " \"" + std::string(path) + "\" does not exist");
}

// "\" on the device, "C:\" ... on the desktop: these cannot be deleted or renamed.
bool IsRootFolder(const MachineRoot& root, std::string_view path) {
  // On a device only a path of zero components is a root; on any other kind, a path of at most one
  // component is. A path that fails to split counts as no root.
  const std::size_t rootDepth = root.kind == MachineKind::Device ? 0 : 1;
  Result<std::vector<std::string>> components = SplitMachinePath(root.kind, path);
  return components && components->size() <= rootDepth;
}

Status RefuseRootFolder(std::string_view path) {
  return Status::Failure(StatusCode::InvalidPath, "\"" + std::string(path) + "\" is a root folder");
}

fs::file_status StatusOf(const fs::path& host) {
  // The error is dropped: on failure the returned status has no usable type, so is_regular_file,
  // is_directory and exists all report false and callers treat the entry as absent.
  std::error_code error;
  return fs::status(host, error);
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Matches every name, including names without a dot, which the general loop below would reject.
  if (pattern == "*.*") return true;
  // Iterative match with one backtrack point: the last "*" seen.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  // Trace "abc" against "a*c": a matches, the star records starP 1 and starN 1, b fails against c,
  // so the match retries from starN 2 with p just after the star, c matches, and the pattern is
  // used up: a match.
  while (n < name.size()) {
    // A question mark takes any one byte; other pattern bytes compare after FoldAsciiCase on both
    // sides.
    if (p < pattern.size() && (pattern[p] == '?' || FoldAsciiCase(pattern[p]) == FoldAsciiCase(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++, starN = n;
    } else if (starP != std::string_view::npos) {
      // Backtrack: the last star swallows one more byte of the name and the pattern is retried
      // just after that star.
      p = starP + 1, n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match the empty rest, so "abc*" matches "abc".
  return p == pattern.size();
}

bool FileExists(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  // False for a folder, a missing entry or a path that does not map.
  return host && fs::is_regular_file(StatusOf(*host));
}

bool FolderExists(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  return host && fs::is_directory(StatusOf(*host));
}

Result<std::string> ReadWholeFile(const MachineRoot& root, std::string_view path, std::uintmax_t maxBytes) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  return ReadHostFile(*host, maxBytes);
}

Status WriteWholeFile(const MachineRoot& root, std::string_view path, std::string_view bytes) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  // A folder at the target is refused with AlreadyExists here, before WriteFileAtomically is
  // reached.
  if (fs::is_directory(StatusOf(*host)))
    return Status::Failure(StatusCode::AlreadyExists, "cannot write \"" + std::string(path) + "\": it is a folder");
  // A missing parent is NotFound; no folder is created for the file.
  if (!fs::is_directory(StatusOf(host->parent_path()))) return Missing(path, "the folder of");
  return WriteFileAtomically(*host, bytes);
}

Result<std::vector<FolderEntry>> ListFolder(const MachineRoot& root, std::string_view folder, std::string_view pattern) {
  Result<fs::path> host = MapToHost(root, folder);
  if (!host) return host.status;
  if (!fs::is_directory(StatusOf(*host))) return Missing(folder, "folder");
  std::vector<FolderEntry> entries;
  std::error_code error;
  // A host error ends the loop through `error` and fails the whole listing below; an error about a
  // single entry only drops that entry.
  for (fs::directory_iterator it(*host, error), end; !error && it != end; it.increment(error)) {
    FolderEntry entry;
    entry.name = it->path().filename().string();
    // The pattern is checked before the entry's type and size are read.
    if (!MatchesWildcard(entry.name, pattern)) continue;
    std::error_code entryError;
    entry.isFolder = it->is_directory(entryError);
    // The size is read only for non-folders; either query failing skips the entry.
    entry.sizeBytes = entry.isFolder ? 0 : it->file_size(entryError);
    if (entryError) continue;  // vanished or unreadable while listing
    entries.push_back(std::move(entry));
  }
  if (error) return HostFailure("list", folder, error);
  // The host's order is not kept; names are ordered by LessIgnoringCase.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return LessIgnoringCase(a.name, b.name); });
  return entries;
}

Status CreateFolder(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  std::error_code error;
  // An existing folder sets no error here, so it is success.
  fs::create_directories(*host, error);
  if (error) return HostFailure("create folder", path, error);
  return Status::Success();
}

Status CreateSingleFolder(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  // A folder already there is AlreadyExists; a file of that name passes this check and fails in
  // create_directory, which HostFailure reports as IoError.
  const fs::file_status status = StatusOf(*host);
  if (fs::is_directory(status))
    return Status::Failure(StatusCode::AlreadyExists, "folder \"" + std::string(path) + "\" exists");
  if (!fs::is_directory(StatusOf(host->parent_path()))) return Missing(path, "the folder of");
  std::error_code error;
  fs::create_directory(*host, error);
  if (error) return HostFailure("create folder", path, error);
  return Status::Success();
}

Status DeleteFile(const MachineRoot& root, std::string_view path) {
  FlushRenamedEntries();  // what was renamed before is on disk before this goes
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  const fs::file_status status = StatusOf(*host);
  if (!fs::exists(status)) return Missing(path, "file");
  // A folder is refused with InvalidPath; folders go through DeleteFolder.
  if (fs::is_directory(status))
    return Status::Failure(StatusCode::InvalidPath, "cannot delete \"" + std::string(path) + "\" as a file: it is a folder");
  std::error_code error;
  fs::remove(*host, error);
  if (error) return HostFailure("delete", path, error);
  return Status::Success();
}

Status DeleteFolder(const MachineRoot& root, std::string_view path) {
  FlushRenamedEntries();
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  // The folder check comes before the root check, so a root that maps to no folder is reported
  // missing, not refused.
  if (!fs::is_directory(StatusOf(*host))) return Missing(path, "folder");
  if (IsRootFolder(root, path)) return RefuseRootFolder(path);
  std::error_code error;
  fs::remove(*host, error);  // remove() refuses a folder that still has entries
  // A folder that still has entries comes back as NotEmpty through HostFailure.
  if (error) return HostFailure("delete folder", path, error);
  return Status::Success();
}

Status RenameEntry(const MachineRoot& root, std::string_view from, std::string_view to) {
  FlushRenamedEntries();
  Result<fs::path> source = MapToHost(root, from);
  if (!source) return source.status;
  Result<fs::path> target = MapToHost(root, to);
  if (!target) return target.status;
  // The source must exist but need not be a file: folders are renamed the same way.
  if (!fs::exists(StatusOf(*source))) return Missing(from, "entry");
  // Neither end may be a root folder; when both are, the message names the source.
  if (IsRootFolder(root, from) || IsRootFolder(root, to)) return RefuseRootFolder(IsRootFolder(root, from) ? from : to);
  fs::path destination = *target;
  // Example: renaming "Notes.txt" to "NOTES.TXT" maps both to the same host path, and the
  // destination becomes that path's folder plus "NOTES.TXT".
  if (*target == *source) {
    // Only the case differs: the look-up found the source itself; take the new spelling.
    destination = target->parent_path() / SplitMachinePath(root.kind, to)->back();
  } else if (fs::exists(StatusOf(*target))) {
    // Any other existing target is refused, file or folder alike; nothing is replaced.
    return Status::Failure(StatusCode::AlreadyExists, "cannot rename to \"" + std::string(to) + "\": it exists");
  }
  // A move into a folder that does not exist is NotFound.
  if (!fs::is_directory(StatusOf(destination.parent_path()))) return Missing(to, "the folder of");
  std::error_code error;
  fs::rename(*source, destination, error);
  if (error) return HostFailure("rename", from, error);
  return Status::Success();
}

Status CopyFile(const MachineRoot& root, std::string_view from, std::string_view to, bool replaceExisting,
                AtomicFileBatch& batch) {
  Result<fs::path> source = MapToHost(root, from);
  if (!source) return source.status;
  Result<fs::path> target = MapToHost(root, to);
  if (!target) return target.status;
  // Only a regular file can be copied; a folder or a missing source is NotFound.
  if (!fs::is_regular_file(StatusOf(*source))) return Missing(from, "file");
  const fs::file_status targetStatus = StatusOf(*target);
  if (fs::is_directory(targetStatus))
    return Status::Failure(StatusCode::AlreadyExists, "cannot copy to \"" + std::string(to) + "\": it is a folder");
  if (fs::exists(targetStatus) && !replaceExisting)
    return Status::Failure(StatusCode::AlreadyExists, "cannot copy to \"" + std::string(to) + "\": it exists");
  // Copying a file onto itself with replaceExisting set succeeds without touching it; without the
  // flag the check above has already failed with AlreadyExists.
  if (*target == *source) return Status::Success();
  if (!fs::is_directory(StatusOf(target->parent_path()))) return Missing(to, "the folder of");
  // Read through the safe opening (a pipe swapped in after the check above cannot block), and
  // written atomically, so a failed copy leaves the target as it was.
  Result<ReadableFile> opened = ReadableFile::Open(*source);
  // Both an open failure and a file over 256 MiB keep their status code, with a message that names
  // the copy's source.
  Status readable = opened ? opened->FitsIn(kMaxCopiedFileBytes) : opened.status;
  if (!readable) return Status::Failure(readable.code, "could not copy \"" + std::string(from) + "\": " + readable.message);
  // The copy keeps the file's permissions, as a copy does (a program stays runnable).
  return batch.Copy(*opened, *target, AtomicWriteFault::None, StatusOf(*source).permissions());
}

Status CopyFile(const MachineRoot& root, std::string_view from, std::string_view to, bool replaceExisting) {
  // A batch of one copy: when adding it fails, nothing is committed and the target is unchanged.
  AtomicFileBatch batch;
  if (Status added = CopyFile(root, from, to, replaceExisting, batch); !added) return added;
  return batch.Commit();
}

namespace {
// All three write bits; an entry is read-only only when none of them is set.
constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
}  // namespace

Result<bool> IsReadOnly(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  const fs::file_status status = StatusOf(*host);
  if (!fs::exists(status)) return Missing(path, "entry");
  // Permissions 0444 read as read-only; 0464 do not, because the group may write.
  return (status.permissions() & kAnyWrite) == fs::perms::none;
}

Status SetReadOnly(const MachineRoot& root, std::string_view path, bool readOnly) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  if (!fs::exists(StatusOf(*host))) return Missing(path, "entry");
  std::error_code error;
  if (readOnly) {
    // Setting read-only removes write for owner, group and others at once.
    fs::permissions(*host, kAnyWrite, fs::perm_options::remove, error);
  } else {
    // Clearing adds back only owner write: a file at 0664 made read-only becomes 0444, and cleared
    // again becomes 0644.
    fs::permissions(*host, fs::perms::owner_write, fs::perm_options::add, error);
  }
  if (error) return HostFailure("change the attributes of", path, error);
  return Status::Success();
}

Result<std::string> ShortPathName(const MachineRoot& root, std::string_view path) {
  Result<fs::path> host = MapToHost(root, path);
  if (!host) return host.status;
  if (!fs::exists(StatusOf(*host))) return Missing(path, "entry");
  // The path comes back exactly as given, its spelling unchanged.
  return std::string(path);
}

}  // namespace platform
