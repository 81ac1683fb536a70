#pragma once
// One machine's registry, kept in one text file (see registry_text.h) in the machine's root
// folder. Every successful change is saved at once, atomically (atomic_file.h): the file is
// small and changes are rare, so the file on disk always matches what programs have written.
// A change whose save fails stays in memory, is reported, and is saved by the next Save or change.
//
// A Registry object is for one thread. Processes that share a machine each open the file; the
// file holds whatever the last save wrote (no merging), so a stand-in that changes the registry
// should do so while the program that started it waits.
//
// Key paths are backslash-separated below one of the four roots ("" is the root itself);
// key and value names compare case-insensitively and keep the spelling they were created with.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/atomic_file.h"
#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace platform {

constexpr std::string_view kRegistryFileName = "registry.txt";
constexpr std::uintmax_t kMaxRegistryFileBytes = 16 * 1024 * 1024;

class Registry {
 public:
  // A registry held in memory only; Save does nothing.
  Registry() = default;

  // Loads `file`; a missing file gives an empty registry that will be saved there. A file that
  // cannot be read or parsed is never overwritten: it is renamed to
  // "<file>.corrupt-<UTC time>", the registry starts empty, and LoadProblem() tells which file,
  // which line and what is wrong. When even the rename fails, saving stays refused.
  static Registry Open(const std::filesystem::path& file);

  const std::string& LoadProblem() const { return loadProblem_; }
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

  // Writes the whole registry to its file now.
  Status Save();

  const RegistryTree& Tree() const { return tree_; }

  // Makes every following save fail in the given way, for tests of failure handling.
  void InjectWriteFaultForTesting(AtomicWriteFault fault) { writeFault_ = fault; }

 private:
  Result<RegistryKey*> FindKey(RegistryRoot root, std::string_view keyPath);
  Result<const RegistryKey*> FindKey(RegistryRoot root, std::string_view keyPath) const;
  Status SaveAfterChange();

  RegistryTree tree_;
  std::filesystem::path file_;  // empty: memory only
  std::string loadProblem_;
  bool saveRefused_ = false;  // an unreadable file could not be moved aside
  AtomicWriteFault writeFault_ = AtomicWriteFault::None;
};

}  // namespace platform
