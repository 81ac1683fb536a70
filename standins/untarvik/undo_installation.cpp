#include "standins/untarvik/undo_installation.h"

#include <algorithm>
#include <optional>

#include "platform/system/ascii_case.h"
#include "platform/system/atomic_file.h"
#include "platform/system/device_paths.h"
#include "platform/system/registry.h"
#include "platform/system/registry_lock.h"
#include "platform/system/registry_text.h"
#include "standins/services/registry_file.h"

namespace standins {
namespace {

namespace fs = std::filesystem;
using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryTree;

// The key at a subkey path, or null.
RegistryKey* FindKey(RegistryTree& tree, RegistryRoot root, const std::string& subkey) {
  RegistryKey* key = &platform::RootKey(tree, root);
  for (const std::string& name : platform::SplitKeyPath(subkey).value_or(std::vector<std::string>{})) {
    key = platform::FindSubkey(*key, name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

void DeleteKey(RegistryTree& tree, RegistryRoot root, const std::string& subkey) {
  const std::vector<std::string> names = platform::SplitKeyPath(subkey).value_or(std::vector<std::string>{});
  if (names.empty()) return;
  RegistryKey* parent = &platform::RootKey(tree, root);
  for (std::size_t i = 0; i + 1 < names.size() && parent != nullptr; ++i) parent = platform::FindSubkey(*parent, names[i]);
  if (parent == nullptr) return;
  platform::EraseSubkey(*parent, names.back());
}

// True when `path` is `ancestor` or lies below it, compared by key names.
bool IsAtOrBelow(const LoggedKey& key, const LoggedKey& ancestor) {
  if (key.root != ancestor.root) return false;
  const auto names = platform::SplitKeyPath(key.subkey), above = platform::SplitKeyPath(ancestor.subkey);
  if (!names || !above || above->size() > names->size()) return false;
  return std::equal(above->begin(), above->end(), names->begin(),
                    [](const std::string& a, const std::string& b) { return platform::EqualsIgnoringCase(a, b); });
}

class Undo {
 public:
  Undo(const UninstallLog& log, const DesktopPlaces& places) : log_(log), places_(places) {}

  UndoReport Run() {
    for (auto file = log_.files.rbegin(); file != log_.files.rend(); ++file) UndoFile(*file);
    if (!LoadRegistry()) return report_;
    // The Uninstall entry goes last, with the keys above it that the installation made, and only
    // when all else is undone, so that the uninstaller can be run again from the list of programs.
    const LoggedKey entry = UninstallEntry();
    const auto holdsEntry = [&](const LoggedKey& key) {
      return key.problem.empty() && (IsAtOrBelow(key, entry) || IsAtOrBelow(entry, key));
    };
    std::vector<std::string> keysUndone;
    for (std::size_t i = log_.keys.size(); i-- > 0;)
      if (!holdsEntry(log_.keys[i])) UndoKeyEntry(i, keysUndone);
    if (report_.Complete()) {
      if (FindKey(tree_, RegistryRoot::LocalMachine, entry.subkey) != nullptr) {
        DeleteKey(tree_, RegistryRoot::LocalMachine, entry.subkey);
        keysUndone.push_back("Removed the Uninstall entry of " + log_.application);
      }
      for (std::size_t i = log_.keys.size(); i-- > 0;)
        if (holdsEntry(log_.keys[i]) && !IsAtOrBelow(log_.keys[i], entry)) UndoKeyEntry(i, keysUndone);
    }
    SaveRegistry(keysUndone);
    return report_;
  }

 private:
  LoggedKey UninstallEntry() const {
    LoggedKey entry;
    entry.root = RegistryRoot::LocalMachine;
    entry.subkey = std::string(kUninstallKeyPrefix) + log_.application;
    return entry;
  }

  void UndoFile(const LoggedFile& file) {
    const auto fail = [&](const std::string& why) { report_.notUndone.push_back(file.section + " (" + file.path + "): " + why); };
    if (!file.problem.empty()) return fail(file.problem);
    platform::Result<fs::path> host = platform::MapToHost({places_.desktopRoot, platform::MachineKind::Desktop}, file.path);
    if (!host) return fail(host.status.message);
    // The installation copies every file it logs into the folder of the log.
    std::error_code error;
    if (!fs::equivalent(host->parent_path(), places_.logFolder, error))
      return fail("it is not in the uninstaller's folder, where the installation put its files");
    const fs::file_status status = fs::symlink_status(*host, error);
    if (fs::is_directory(status)) return fail("a folder is there now");
    if (!fs::exists(status)) {
      report_.undone.push_back("Already gone: " + file.path);
      return;
    }
    if (!fs::remove(*host, error)) return fail(error.message());
    report_.undone.push_back("Removed " + file.path);
  }

  bool LoadRegistry() {
    registryFile_ = places_.desktopRoot / platform::kRegistryFileName;
    // Held until the registry is saved: no other program's save can come in between and be undone.
    platform::Result<platform::RegistryLock> lock = platform::RegistryLock::Acquire(registryFile_);
    platform::Result<RegistryTree> tree = lock ? ReadRegistryFile(registryFile_) : platform::Result<RegistryTree>(lock.status);
    if (lock) lock_.emplace(std::move(*lock));
    if (!tree) {
      for (const LoggedKey& key : log_.keys)
        report_.notUndone.push_back(key.section + " (" + key.keyPath + "): the desktop registry cannot be read: " +
                                    tree.status.message);
      return false;
    }
    tree_ = std::move(*tree);
    loadedText_ = platform::FormatRegistryText(tree_);
    return true;
  }

  void UndoKeyEntry(std::size_t index, std::vector<std::string>& keysUndone) {
    const LoggedKey& key = log_.keys[index];
    const bool existed = key.problem.empty() && FindKey(tree_, key.root, key.subkey) != nullptr;
    if (std::optional<std::string> problem = UndoKey(index)) {
      report_.notUndone.push_back(key.section + " (" + key.keyPath + "): " + *problem);
    } else if (!existed) {
      // Nothing was done to it: say so, rather than claim a deletion.
      if (key.remove) keysUndone.push_back("Already gone: " + key.keyPath);
    } else if (key.remove && FindKey(tree_, key.root, key.subkey) != nullptr) {
      keysUndone.push_back("Kept " + key.keyPath + ": other programs' keys are in it now");
    } else {
      keysUndone.push_back((key.remove ? "Deleted " : "Restored ") + key.keyPath);
    }
  }

  // True when a key at or below `found` is one that no entry of the log leads to: another
  // program put it there after the installation (newer entries have been undone by now).
  bool HoldsKeysOfOthers(const RegistryKey& found, const std::string& path, RegistryRoot root) const {
    return std::any_of(found.subkeys.begin(), found.subkeys.end(), [&](const auto& entry) {
      const RegistryKey& subkey = entry.second;
      LoggedKey below;
      below.root = root;
      below.subkey = path + "\\" + subkey.name;
      const bool logged = std::any_of(log_.keys.begin(), log_.keys.end(), [&](const LoggedKey& entry) {
        return entry.problem.empty() && IsAtOrBelow(entry, below);
      });
      return !logged || HoldsKeysOfOthers(subkey, below.subkey, root);
    });
  }

  // Nothing when the entry is undone, else why not; an entry that cannot be undone changes nothing.
  // A key the installation made goes with all below it, unless other programs have put keys of
  // their own in it since (the installation also logs the keys it made on the way to the ones it
  // wanted, such as a vendor's folder): then it stays, without the values the installation set.
  std::optional<std::string> UndoKey(std::size_t index) {
    const LoggedKey& key = log_.keys[index];
    if (!key.problem.empty()) return key.problem;
    RegistryKey* found = FindKey(tree_, key.root, key.subkey);
    if (key.remove && found != nullptr && !HoldsKeysOfOthers(*found, key.subkey, key.root)) {
      DeleteKey(tree_, key.root, key.subkey);
      return std::nullopt;
    }
    if (key.remove && found == nullptr) return std::nullopt;
    if (found == nullptr) {
      // An older entry that deletes this key or one above it takes the values with it.
      const bool deletedLater = std::any_of(log_.keys.begin(), log_.keys.begin() + static_cast<std::ptrdiff_t>(index),
                                            [&](const LoggedKey& older) {
                                              return older.problem.empty() && older.remove && IsAtOrBelow(key, older);
                                            });
      if (deletedLater) return std::nullopt;
      return "the key is no longer there, so its old values cannot be put back";
    }
    for (auto value = key.values.rbegin(); value != key.values.rend(); ++value) {
      if (value->remove) {
        platform::EraseValue(*found, value->name);
      } else {
        platform::PutValue(*found, value->name, value->oldValue);
      }
    }
    return std::nullopt;
  }

  void SaveRegistry(const std::vector<std::string>& keysUndone) {
    const std::string text = platform::FormatRegistryText(tree_);
    if (text == loadedText_) {
      report_.undone.insert(report_.undone.end(), keysUndone.begin(), keysUndone.end());
      return;
    }
    const platform::Status saved = platform::WriteFileAtomically(registryFile_, text);
    if (saved) {
      report_.undone.insert(report_.undone.end(), keysUndone.begin(), keysUndone.end());
      return;
    }
    for (const std::string& line : keysUndone) report_.notUndone.push_back(line + ": " + saved.message);
  }

  const UninstallLog& log_;
  const DesktopPlaces& places_;
  UndoReport report_;
  fs::path registryFile_;
  RegistryTree tree_;
  std::optional<platform::RegistryLock> lock_;
  std::string loadedText_;  // the registry as loaded, to save only a changed one
};

}  // namespace

UndoReport UndoInstallation(const UninstallLog& log, const DesktopPlaces& places) { return Undo(log, places).Run(); }

}  // namespace standins
