#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/system/waits_together.h"

namespace platform {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& file, int error) {
  return what + " " + file.string() + ": " + std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  explicit FileDescriptor(int f) : fd(f) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Closes now, reporting the error a deferred write may only show at close.
  int Close() {
    const int result = ::close(fd);
    fd = -1;
    return result;
  }
};

// Unique within the process and across processes, so two writers never share a temporary.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++);
  return target.parent_path() / name;
}

// The process that made a temporary named ".<file>.tmp-<process>-<count>", or 0 for any other name.
pid_t TemporaryOwner(std::string_view name) {
  const std::size_t mark = name.rfind(".tmp-");
  if (name.empty() || name.front() != '.' || mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view numbers = name.substr(mark + 5);
  const std::size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || dash + 1 == numbers.size()) return 0;
  pid_t owner = 0;
  unsigned count = 0;
  const std::string_view pid = numbers.substr(0, dash), counter = numbers.substr(dash + 1);
  const auto pidEnd = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
  const auto countEnd = std::from_chars(counter.data(), counter.data() + counter.size(), count);
  if (pidEnd.ec != std::errc() || pidEnd.ptr != pid.data() + pid.size() || countEnd.ec != std::errc() ||
      countEnd.ptr != counter.data() + counter.size() || owner <= 0)
    return 0;
  return owner;
}

// Temporaries whose writer was killed before it could remove them; a living writer's (or one
// whose number a new process has taken) are left alone. Removal is best effort.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    const pid_t owner = TemporaryOwner(it->path().filename().native());
    if (owner == 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored) && !it->is_symlink(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file, AtomicWriteFault fault) {
  if (fault == AtomicWriteFault::WriteFails)
    return Status::Failure(StatusCode::IoError, Describe("could not write", file, EIO));
  if (fault == AtomicWriteFault::DiskFull) bytes = bytes.substr(0, bytes.size() / 2);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Status::Failure(StatusCode::IoError, Describe("could not write", file, errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (fault == AtomicWriteFault::DiskFull)
    return Status::Failure(StatusCode::IoError, Describe("could not write", file, ENOSPC));
  return Status::Success();
}

// Flushes a folder whose entries changed; without it a rename may be lost in a crash. Failure here
// is not reported: the new content is in place either way.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Every flush of a wait is made at once: the disk takes the requests together and merges their
// cache flushes, so the wait is about that of one.
void SyncFoldersTogether(const std::vector<std::filesystem::path>& folders) {
  CallTogether(folders.size(), [&folders](std::size_t i) { SyncFolder(folders[i]); });
}

// Flushes one folder after another, on the calling thread: for the end of the process, or of a
// library holding this code as it is unloaded, where starting threads is best avoided.
void SyncFoldersInTurn(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) SyncFolder(folder);
}

// Set when the list below is gone (at exit, or as a library holding this code is unloaded): a
// commit then flushes its own folders at once.
std::atomic<bool> renamedFoldersGone{false};

// The folders whose renamed entries are not yet flushed, for the next commit or flush to take.
class RenamedFolders {
 public:
  // None once it is gone.
  static RenamedFolders* Instance() {
    if (renamedFoldersGone) return nullptr;
    static RenamedFolders folders;
    return &folders;
  }

  // What is still waiting is flushed as the list goes.
  ~RenamedFolders() {
    renamedFoldersGone = true;
    SyncFoldersInTurn(folders_);
  }

  std::vector<std::filesystem::path> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(folders_, {});
  }

  void Keep(const std::vector<std::filesystem::path>& folders) {
    std::lock_guard lock(mutex_);
    for (const std::filesystem::path& folder : folders)
      if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
  }

 private:
  RenamedFolders() = default;

  std::mutex mutex_;
  std::vector<std::filesystem::path> folders_;
};

std::vector<std::filesystem::path> TakeRenamedFolders() {
  RenamedFolders* folders = RenamedFolders::Instance();
  return folders != nullptr ? folders->Take() : std::vector<std::filesystem::path>{};
}

}  // namespace

void FlushRenamedEntries() { SyncFoldersTogether(TakeRenamedFolders()); }

AtomicFileBatch::~AtomicFileBatch() {
  for (std::size_t i = 0; i < replacements_.size(); ++i) {
    if (replacements_[i].fd >= 0) ::close(replacements_[i].fd);
    if (i >= replaced_) ::unlink(replacements_[i].temporary.c_str());
  }
}

template <typename Fill>
Status AtomicFileBatch::Add(const std::filesystem::path& target, AtomicWriteFault fault, Fill fill) {
  if (target.filename().empty())
    return Status::Failure(StatusCode::InvalidPath, "cannot write " + target.string() + ": not a file name");
  if (fault == AtomicWriteFault::None) fault = InjectedWriteFault(target);
  RemoveStaleTemporaries(target.parent_path());
  const std::filesystem::path temporary = TemporaryNameFor(target);
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  Status written = file.fd < 0 ? Status::Failure(StatusCode::IoError, Describe("could not create", temporary, errno))
                               : fill(file.fd, temporary, fault);
  if (!written) {
    if (file.fd >= 0) ::unlink(temporary.c_str());
    written.message += " (" + target.string() + " left unchanged)";
    return written;
  }
  replacements_.push_back(Replacement{target, temporary, fault, file.fd, {}});
  file.fd = -1;  // the batch closes it
  return Status::Success();
}

Status AtomicFileBatch::Write(const std::filesystem::path& target, std::string_view bytes, AtomicWriteFault fault) {
  return Add(target, fault, [bytes](int fd, const std::filesystem::path& temporary, AtomicWriteFault f) {
    return WriteAll(fd, bytes, temporary, f);
  });
}

Status AtomicFileBatch::Copy(ReadableFile& source, const std::filesystem::path& target, AtomicWriteFault fault,
                             std::optional<std::filesystem::perms> permissions) {
  return Add(target, fault, [&source, permissions](int fd, const std::filesystem::path& temporary, AtomicWriteFault f) {
    if (f == AtomicWriteFault::WriteFails)
      return Status::Failure(StatusCode::IoError, Describe("could not write", temporary, EIO));
    if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0)
      return Status::Failure(StatusCode::IoError, Describe("could not set the permissions of", temporary, errno));
    if (f != AtomicWriteFault::DiskFull) return source.CopyInto(fd, temporary, source.Size());
    if (Status half = source.CopyInto(fd, temporary, source.Size() / 2); !half) return half;
    return Status::Failure(StatusCode::IoError, Describe("could not write", temporary, ENOSPC));
  });
}

// A temporary is flushed and closed before it is renamed, so a target never names content that
// is not on disk whole; the folders earlier commits renamed in are flushed in the same wait.
Status AtomicFileBatch::Commit() {
  std::vector<Replacement*> pending;
  for (std::size_t i = replaced_; i < replacements_.size(); ++i) pending.push_back(&replacements_[i]);
  const std::vector<std::filesystem::path> earlier = TakeRenamedFolders();
  CallTogether(pending.size() + earlier.size(), [&pending, &earlier](std::size_t i) {
    if (i >= pending.size()) return SyncFolder(earlier[i - pending.size()]);
    Replacement* r = pending[i];
    const int synced = r->fault == AtomicWriteFault::SyncFails ? EIO : ::fsync(r->fd) == 0 ? 0 : errno;
    const int closed = ::close(r->fd) == 0 ? 0 : errno;
    r->fd = -1;
    if (synced != 0) r->problem = Describe("could not flush", r->temporary, synced);
    else if (closed != 0) r->problem = Describe("could not close", r->temporary, closed);
  });
  std::vector<std::filesystem::path> folders;
  Status status = Status::Success();
  for (Replacement* r : pending) {
    if (!r->problem.empty()) {
      status = Status::Failure(StatusCode::IoError, r->problem);
    } else if (r->fault == AtomicWriteFault::RenameFails || ::rename(r->temporary.c_str(), r->target.c_str()) != 0) {
      const int error = r->fault == AtomicWriteFault::RenameFails ? EIO : errno;
      status = Status::Failure(StatusCode::IoError, Describe("could not replace", r->target, error));
    }
    if (!status) {
      status.message += " (" + r->target.string() + " left unchanged)";
      break;
    }
    ++replaced_;
    if (std::find(folders.begin(), folders.end(), r->target.parent_path()) == folders.end())
      folders.push_back(r->target.parent_path());
  }
  if (RenamedFolders* later = RenamedFolders::Instance())
    later->Keep(folders);
  else
    SyncFoldersInTurn(folders);
  return status;
}

Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, AtomicWriteFault fault) {
  AtomicFileBatch batch;
  if (Status written = batch.Write(target, bytes, fault); !written) return written;
  return batch.Commit();
}

Status CopyFileAtomically(ReadableFile& source, const std::filesystem::path& target, AtomicWriteFault fault) {
  AtomicFileBatch batch;
  if (Status copied = batch.Copy(source, target, fault); !copied) return copied;
  return batch.Commit();
}

}  // namespace platform
