/*
 * Keeps a registry tree in memory and persists it to one text file with read-modify-write saves.
 * Open reads the file once and renames away content that cannot be parsed. Each mutating method
 * checks the key path, calls Refresh so tree_ follows a file another program replaced, and then
 * hands a Change to Record. Record makes the change on tree_, adds it to the unsaved_ journal and
 * saves unless a batch is open. Save takes the file lock, reuses tree_ while the file's stamp is
 * unchanged or else rebuilds it with ReadMerged, and writes it through an AtomicFileBatch. stamp_
 * and fileRead_ are shared by Refresh, ReadMerged and Save to tell whether tree_ still holds the
 * file on disk.
 */
#include "platform/system/registry.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>

#include "platform/system/excerpt.h"
#include "platform/system/registry_lock.h"
#include "platform/system/registry_text.h"

namespace platform {
namespace {

// Builds the text that messages use for a key: the root name, then a backslash and the key path
// unless the path is empty, passed through QuotedExcerpt.
std::string Describe(RegistryRoot root, std::string_view keyPath) {
  std::string path(RegistryRootName(root));
  if (!keyPath.empty()) path += "\\" + std::string(keyPath);
  return QuotedExcerpt(path);
}

Status InvalidKeyPath(RegistryRoot root, std::string_view keyPath) {
  return Status::Failure(StatusCode::InvalidPath, "invalid registry key path " + Describe(root, keyPath) +
                                                      ": names must be 1 to " +
                                                      std::to_string(kMaxRegistryKeyNameLength) +
                                                      " bytes, separated by single backslashes");
}

Status MissingKey(RegistryRoot root, std::string_view keyPath) {
  return Status::Failure(StatusCode::NotFound, "registry key " + Describe(root, keyPath) + " does not exist");
}

Status MissingValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) {
  return Status::Failure(StatusCode::NotFound, "registry value " + QuotedExcerpt(valueName) + " of key " +
                                                   Describe(root, keyPath) + " does not exist");
}

// Formats the current time as year, month, day, 'T', hours, minutes, seconds and 'Z', which is 16
// characters and fits the 32-byte buffer.
std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames an unusable registry file out of the way; returns the new name or the failure.
Result<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  // If the name with the timestamp is taken, for example after two set-asides in the same second,
  // the loop tries "-1", "-2" and so on until it finds a free name.
  const std::string base = file.string() + ".corrupt-" + UtcTimestamp();
  std::filesystem::path aside = base;
  std::error_code error;
  for (int attempt = 1; std::filesystem::exists(aside, error); ++attempt) aside = base + "-" + std::to_string(attempt);
  FlushRenamedEntries();
  // A test fault of RenameFails skips the rename and reports an I/O error, so the failure path
  // below can be exercised.
  if (InjectedWriteFault(file) == AtomicWriteFault::RenameFails)
    error = std::make_error_code(std::errc::io_error);
  else
    std::filesystem::rename(file, aside, error);
  if (error)
    return Status::Failure(StatusCode::IoError, "could not move it aside to " + aside.string() + ": " + error.message());
  return aside;
}

// Content problems make a file unusable; a file that is there but cannot be read (no
// permission, an I/O error) may well be fine, and is left where it is.
bool UnusableContent(const std::filesystem::path& file, const Status& problem) {
  // Malformed and TooLarge mean the bytes were read and rejected; a path that is not a regular
  // file, such as a folder, also counts as unusable.
  std::error_code error;
  return problem.code == StatusCode::Malformed || problem.code == StatusCode::TooLarge ||
         !std::filesystem::is_regular_file(file, error);
}

Status NotSaved(const std::string& why) { return Status::Failure(StatusCode::IoError, "registry not saved: " + why); }

// For example {"a", "b"} gives "a; b"; an empty list gives "".
std::string JoinedNotes(const std::vector<std::string>& notes) {
  std::string joined;
  for (const std::string& note : notes) joined += (joined.empty() ? "" : "; ") + note;
  return joined;
}

}  // namespace

Registry Registry::Open(const std::filesystem::path& file) {
  Registry registry;
  registry.file_ = file;
  // The stamp is taken before the read, so a replacement that lands between the two makes the
  // stamps differ and the file is read again later.
  registry.stamp_ = StampOf(file);
  Result<std::string> text = ReadHostFile(file, kMaxRegistryFileBytes);
  // A missing file is not a problem: fileRead_ keeps its default of true and loadFailed_ stays
  // false, so the first save creates the file.
  if (!text && text.status.code == StatusCode::NotFound) return registry;
  Status problem = text.status;
  if (text) {
    std::vector<std::string> notes;
    Result<RegistryTree> tree = ParseRegistryText(*text, file.string(), &notes);
    if (tree) {
      registry.tree_ = std::move(*tree);
      // Repaired content loads fully; the notes are reported, but loadFailed_ stays false.
      if (!notes.empty()) registry.loadProblem_ = "registry file repaired on loading: " + JoinedNotes(notes);
      return registry;
    }
    problem = tree.status;
  }
  // From here on the registry is empty. With fileRead_ false, Save cannot treat tree_ as current
  // and must read the file again, which fails the same way while the file stays, so the file is
  // never overwritten.
  registry.fileRead_ = false;
  registry.loadFailed_ = true;
  if (!UnusableContent(file, problem)) {
    registry.loadProblem_ = "registry file " + file.string() + " cannot be read, starting with an empty registry: " +
                            problem.message + "; the file is left as it is, and changes will not be saved";
    return registry;
  }
  // Only content judged unusable is renamed away; any other read failure returned above leaves the
  // file in place.
  Result<std::filesystem::path> aside = SetAside(file);
  registry.loadProblem_ = "registry file not loaded, starting with an empty registry: " + problem.message + "; ";
  if (aside) {
    registry.loadProblem_ += "the file was kept as " + aside->string();
    // After the rename the path is missing, so the stamp records that, and an empty tree matches
    // it; this lets saves create a fresh file.
    registry.stamp_ = StampOf(file);
    registry.fileRead_ = true;  // the file is gone: an empty registry is what it holds
  } else {
    // If the rename failed, fileRead_ stays false and every save keeps refusing over the damaged
    // file.
    registry.loadProblem_ += aside.status.message + "; changes will not be saved";
  }
  return registry;
}

Registry::FileStamp Registry::StampOf(const std::filesystem::path& file) {
  struct stat info {};
  // An empty path or a failed stat gives the default stamp, with exists false. A missing file
  // therefore compares equal to another missing file.
  if (file.empty() || ::stat(file.c_str(), &info) != 0) return {};
  // The modification time is folded into nanoseconds, for example 5 s and 250 ns gives 5000000250.
  // The device and inode change when the file is replaced by a rename, even if its size and time
  // stay the same.
  return {true, static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino),
          static_cast<std::uintmax_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Replays one change on a tree. It runs on tree_ at once and again on a freshly read tree at save
// time, so each kind must be harmless when the tree already differs.
void Registry::Make(RegistryTree& tree, const Change& change) {
  using Kind = Change::Kind;
  if (change.kind == Kind::CreateKey) {
    RegistryKey* key = &RootKey(tree, change.root);
    // Walks down from the root and creates each missing name, so a replay also restores parent
    // keys that another program deleted.
    for (const std::string& name : change.names) key = &FindOrAddSubkey(*key, name);
    return;
  }
  if (change.kind == Kind::DeleteKey) {
    // The names are never empty here, because DeleteKey refuses the root, so end() - 1 is valid.
    // If the parent is already gone, nothing is deleted.
    const std::vector<std::string> parentNames(change.names.begin(), change.names.end() - 1);
    if (RegistryKey* parent = FindKeyByNames(tree, change.root, parentNames)) EraseSubkey(*parent, change.names.back());
    return;
  }
  // A key another program deleted meanwhile stays deleted: its values are not made again.
  RegistryKey* key = FindKeyByNames(tree, change.root, change.names);
  if (key == nullptr) return;
  // SetValue replaces any value with the same name; the only other kind that reaches this point is
  // DeleteValue.
  if (change.kind == Kind::SetValue) {
    PutValue(*key, change.valueName, change.data);
  } else {
    EraseValue(*key, change.valueName);
  }
}

Result<RegistryTree> Registry::ReadMerged(FileStamp* stamp) const {
  *stamp = StampOf(file_);  // before reading: a change made in between is read again next time
  RegistryTree tree;
  Result<std::string> text = ReadHostFile(file_, kMaxRegistryFileBytes);
  // A missing file counts as an empty tree, not as an error, so the journal is replayed onto
  // nothing. Any other read or parse failure returns, with *stamp already updated.
  if (!text && text.status.code != StatusCode::NotFound) return text.status;
  if (text) {
    Result<RegistryTree> parsed = ParseRegistryText(*text, file_.string());
    if (!parsed) return parsed.status;
    tree = std::move(*parsed);
  }
  // Changes are replayed in the order they were recorded, so a CreateKey followed by a SetValue on
  // that key lands correctly.
  for (const Change& change : unsaved_) Make(tree, change);
  return tree;
}

void Registry::Refresh() const {
  // A memory-only registry, or a file whose stamp has not changed, needs no reread.
  if (file_.empty() || StampOf(file_) == stamp_) return;
  FileStamp stamp;
  Result<RegistryTree> merged = ReadMerged(&stamp);
  stamp_ = stamp;  // a damaged file is not read again until it changes
  // When the new version cannot be read, tree_ keeps its old content and fileRead_ goes false, so
  // Save will try reading the file again.
  fileRead_ = merged.ok();
  if (merged) tree_ = std::move(*merged);
}

const RegistryTree& Registry::Tree() const {
  Refresh();
  return tree_;
}

Status Registry::Record(Change change) {
  // The change is made on tree_ first, so queries see it even if the save fails; the journal keeps
  // it for the next save to replay.
  Make(tree_, change);
  unsaved_.push_back(std::move(change));
  // Inside a RegistryBatch, saving is deferred to the outermost Commit.
  if (batchDepth_ > 0) return Status::Success();
  Status saved = Save();
  if (!saved) saved.message = "registry change kept in memory but not saved: " + saved.message;
  return saved;
}

Result<const RegistryKey*> Registry::FindKey(RegistryRoot root, std::string_view keyPath) const {
  // The path is checked before Refresh, so an invalid path never touches the disk. Every query,
  // and the existence checks in DeleteKey, SetValue and DeleteValue, go through here.
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  Refresh();
  const RegistryKey* key = FindKeyByNames(tree_, root, *names);
  if (key == nullptr) return MissingKey(root, keyPath);
  return key;
}

Status Registry::CreateKey(RegistryRoot root, std::string_view keyPath, bool* created) {
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  Refresh();
  const bool exists = FindKeyByNames(tree_, root, *names) != nullptr;
  // *created is set on both paths when a pointer is given. A key that already exists returns
  // success without recording a change or saving.
  if (created) *created = !exists;
  if (exists) return Status::Success();
  return Record({Change::Kind::CreateKey, root, *names, {}, {}});
}

bool Registry::KeyExists(RegistryRoot root, std::string_view keyPath) const { return FindKey(root, keyPath).ok(); }

Status Registry::DeleteKey(RegistryRoot root, std::string_view keyPath) {
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  // An empty names list means the path "", which is the root itself.
  if (names->empty())
    return Status::Failure(StatusCode::InvalidPath, "the root key " + Describe(root, keyPath) + " cannot be deleted");
  if (!FindKey(root, keyPath)) return MissingKey(root, keyPath);
  return Record({Change::Kind::DeleteKey, root, *names, {}, {}});
}

Status Registry::SetValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName, RegistryData data) {
  if (valueName.find('\0') != std::string_view::npos)
    return Status::Failure(StatusCode::InvalidPath, "registry value names cannot hold a NUL byte");
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  // SplitKeyPath already succeeded inside FindKey for this same path, so dereferencing the result
  // here holds.
  return Record({Change::Kind::SetValue, root, *SplitKeyPath(keyPath), std::string(valueName), std::move(data)});
}

Result<RegistryData> Registry::QueryValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  const RegistryValue* value = FindValue(**key, valueName);
  if (value == nullptr) return MissingValue(root, keyPath, valueName);
  return value->data;
}

Status Registry::DeleteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  if (FindValue(**key, valueName) == nullptr) return MissingValue(root, keyPath, valueName);
  return Record({Change::Kind::DeleteValue, root, *SplitKeyPath(keyPath), std::string(valueName), {}});
}

Result<std::vector<std::string>> Registry::SubkeyNames(RegistryRoot root, std::string_view keyPath) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  std::vector<std::string> names;
  // The map is keyed by folded names; the list is built from subkey.name, the spelling the key was
  // created with.
  for (const auto& [name, subkey] : (*key)->subkeys) names.push_back(subkey.name);
  return names;
}

Result<std::vector<RegistryValue>> Registry::Values(RegistryRoot root, std::string_view keyPath) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  return (*key)->values.List();
}

// Replaces the files `alongside` adds, as one batch; nothing when there are none.
Status ReplaceAlongside(const FilesAlongside& alongside) {
  // Used when there is no registry write to join: a memory-only registry, or a batch that is
  // nested or has nothing to save. If the callback fails, Commit is not reached.
  if (!alongside) return Status::Success();
  AtomicFileBatch batch;
  if (Status added = alongside(batch); !added) return added;
  return batch.Commit();
}

Status Registry::Save(const FilesAlongside& alongside) {
  // A memory-only registry has nowhere to write, so its journal is simply dropped.
  if (file_.empty()) {
    unsaved_.clear();
    return ReplaceAlongside(alongside);
  }
  // The lock lives until this method returns, covering the read, the merge and the replacement.
  Result<RegistryLock> lock = RegistryLock::Acquire(file_);
  if (!lock) return NotSaved(lock.status.message);
  // tree_ is the file as last read with this program's changes made on it: while the file is
  // that same version, there is nothing to read again.
  const bool current = fileRead_ && StampOf(file_) == stamp_;
  // When current, an empty placeholder stands in for the merge and tree_ is written as it is;
  // otherwise ReadMerged also updates stamp_.
  Result<RegistryTree> merged = current ? Result<RegistryTree>(RegistryTree{}) : ReadMerged(&stamp_);
  if (!merged)
    return NotSaved(merged.status.message + "; the file is kept as it is, and this program's changes only in memory");
  if (!current) {
    tree_ = std::move(*merged);
    fileRead_ = true;
  }
  const std::string text = FormatRegistryText(tree_);
  // The limit matches the one Open and ReadMerged read with, so a file written here can always be
  // loaded again.
  if (text.size() > kMaxRegistryFileBytes)
    return NotSaved("it would take " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(kMaxRegistryFileBytes) + " a registry file may hold");
  AtomicFileBatch batch;
  // If the registry file cannot be staged, the method returns before any files alongside are
  // added.
  if (Status written = batch.Write(file_, text, writeFault_); !written) return written;
  // A file alongside that cannot be written does not keep the registry from being saved.
  const Status added = alongside ? alongside(batch) : Status::Success();
  const Status committed = batch.Commit();
  // Once the batch has replaced files, the registry file is restamped and the journal cleared. A
  // commit that replaced nothing keeps the journal, so the next save can retry it.
  if (batch.Replaced() > 0) {
    stamp_ = StampOf(file_);
    unsaved_.clear();
  }
  // A commit failure takes precedence; otherwise the result of the files alongside is returned,
  // which may be a failure even though the registry was saved.
  return committed ? added : committed;
}

RegistryBatch::~RegistryBatch() {
  // A batch that ends without Commit still saves; the resulting status is discarded.
  if (!ended_) Commit();
}

Status RegistryBatch::Commit(const FilesAlongside& alongside) {
  // A second Commit saves no registry changes and only replaces the files alongside.
  if (ended_) return ReplaceAlongside(alongside);
  ended_ = true;
  // The decrement always runs because it is the first operand. With an outer and an inner batch,
  // the depth is 2: the inner Commit brings it to 1 and does not save, and the outer Commit brings
  // it to 0 and saves.
  if (--registry_.batchDepth_ > 0 || registry_.unsaved_.empty()) return ReplaceAlongside(alongside);
  Status saved = registry_.Save(alongside);
  if (!saved) saved.message = "registry changes kept in memory but not saved: " + saved.message;
  return saved;
}

}  // namespace platform
