#pragma once
// One machine's registry, kept in one text file (see registry_text.h) in the machine's root
// folder. Every successful change is saved at once, atomically (atomic_file.h), unless a
// RegistryBatch groups changes into one save. A change whose save fails stays in memory, is
// reported, and is saved by the next Save or change.
//
// Several programs may hold the same file open. Each Registry keeps a journal of its own changes
// that are not saved yet, and saving is a read-modify-write under a lock on the file
// (registry_lock.h): the file as it is at that moment is read, this program's changes are made
// on it, and the result replaces it. So no program undoes what another has saved meanwhile. A
// query first reads the file again when another program has replaced it.
//
// A Registry object is for one thread. Key paths are backslash-separated below one of the four
// roots ("" is the root itself); key and value names compare case-insensitively and keep the
// spelling they were created with.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/atomic_file.h"
#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace platform {

constexpr std::string_view kRegistryFileName = "registry.txt";
constexpr std::uintmax_t kMaxRegistryFileBytes = 16 * 1024 * 1024;

// Adds other files to the batch a registry save is replaced in, so that they are renamed after
// the registry file in one wait for the disk.
using FilesAlongside = std::function<Status(AtomicFileBatch&)>;

class Registry {
 public:
  // A registry held in memory only; Save does nothing.
  Registry() = default;

  // Loads `file`; a missing file gives an empty registry that will be saved there. A file whose
  // content cannot be used is never overwritten: it is renamed to "<file>.corrupt-<UTC time>",
  // the registry starts empty, and LoadProblem() tells which file, which line, what is wrong and
  // where the file was kept. A file that exists but cannot be read (no permission) is left where
  // it is, and saving over it is refused. Repairable damage (a value given twice: the last one
  // counts) loads, and LoadProblem() tells what was repaired.
  static Registry Open(const std::filesystem::path& file);

  // Empty when the file loaded as it is.
  const std::string& LoadProblem() const { return loadProblem_; }
  // True when the file's content could not be used (the registry started empty); false when it
  // loaded, perhaps with repairs.
  bool LoadFailed() const { return loadFailed_; }
  const std::filesystem::path& File() const { return file_; }

  // Creates every missing key on the path; `created` tells whether the last one is new.
  Status CreateKey(RegistryRoot root, std::string_view keyPath, bool* created = nullptr);
  bool KeyExists(RegistryRoot root, std::string_view keyPath) const;
  // The key and all keys and values below it. A root cannot be deleted.
  Status DeleteKey(RegistryRoot root, std::string_view keyPath);

  // The key must exist; the value is created or replaced, with its new type.
  Status SetValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName, RegistryData data);
  Result<RegistryData> QueryValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) const;
  Status DeleteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName);

  // Subkey names in case-insensitive order; values in the order they were first written.
  Result<std::vector<std::string>> SubkeyNames(RegistryRoot root, std::string_view keyPath) const;
  Result<std::vector<RegistryValue>> Values(RegistryRoot root, std::string_view keyPath) const;

  // Saves this registry's unsaved changes to its file now, merged into the file as it is; the
  // files `alongside` adds are replaced after it, in the same step.
  Status Save(const FilesAlongside& alongside = {});

  // The registry as this program sees it: the file as last read, with its own changes.
  const RegistryTree& Tree() const;

  // Makes every following save fail in the given way, for tests of failure handling.
  void InjectWriteFaultForTesting(AtomicWriteFault fault) { writeFault_ = fault; }

 private:
  friend class RegistryBatch;

  // One change this program made, to be made again on the file as it is when saving.
  struct Change {
    enum class Kind { CreateKey, DeleteKey, SetValue, DeleteValue } kind;
    RegistryRoot root;
    std::vector<std::string> names;  // the key path
    std::string valueName;
    RegistryData data;
  };
  // What identifies one version of the file: replacing it changes the inode, and the time.
  struct FileStamp {
    bool exists = false;
    std::uintmax_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
  };

  static FileStamp StampOf(const std::filesystem::path& file);
  static void Make(RegistryTree& tree, const Change& change);
  // The file as it is now with this program's unsaved changes made on it.
  Result<RegistryTree> ReadMerged(FileStamp* stamp) const;
  void Refresh() const;
  Status Record(Change change);
  Result<const RegistryKey*> FindKey(RegistryRoot root, std::string_view keyPath) const;

  mutable RegistryTree tree_;
  mutable FileStamp stamp_;  // of the file tree_ was read from
  mutable bool fileRead_ = true;  // false: tree_ does not hold the file at stamp_ (it could not be read)
  std::filesystem::path file_;  // empty: memory only
  std::string loadProblem_;
  bool loadFailed_ = false;
  std::vector<Change> unsaved_;
  int batchDepth_ = 0;
  AtomicWriteFault writeFault_ = AtomicWriteFault::None;
};

// Groups the changes made while it lives into one save, for a step that makes many: the file
// is written once, atomically (a crash leaves the previous file or the new one, whole). Changes
// report success as they are made; Commit saves them and reports how that went. Batches nest:
// the outermost one saves. One that ends without Commit (an early return, an exception) still
// saves what was changed.
class RegistryBatch {
 public:
  explicit RegistryBatch(Registry& registry) : registry_(registry) { ++registry_.batchDepth_; }
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;

  // Saves the changes, with the files `alongside` adds replaced after the registry file in the
  // same step (alone when the batch has nothing to save or is not the outermost).
  Status Commit(const FilesAlongside& alongside = {});

 private:
  Registry& registry_;
  bool ended_ = false;
};

}  // namespace platform
