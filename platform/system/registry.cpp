#include "platform/system/registry.h"

#include <chrono>
#include <ctime>

#include "platform/system/excerpt.h"
#include "platform/system/registry_text.h"

namespace platform {
namespace {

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
  const std::string base = file.string() + ".corrupt-" + UtcTimestamp();
  std::filesystem::path aside = base;
  std::error_code error;
  for (int attempt = 1; std::filesystem::exists(aside, error); ++attempt) aside = base + "-" + std::to_string(attempt);
  if (InjectedWriteFault(file) == AtomicWriteFault::RenameFails)
    error = std::make_error_code(std::errc::io_error);
  else
    std::filesystem::rename(file, aside, error);
  if (error)
    return Status::Failure(StatusCode::IoError, "could not move it aside to " + aside.string() + ": " + error.message());
  return aside;
}

}  // namespace

Registry Registry::Open(const std::filesystem::path& file) {
  Registry registry;
  registry.file_ = file;
  Result<std::string> text = ReadHostFile(file, kMaxRegistryFileBytes);
  if (!text && text.status.code == StatusCode::NotFound) return registry;
  Status problem = text.status;
  if (text) {
    Result<RegistryTree> tree = ParseRegistryText(*text, file.string());
    if (tree) {
      registry.tree_ = std::move(*tree);
      return registry;
    }
    problem = tree.status;
  }
  Result<std::filesystem::path> aside = SetAside(file);
  registry.loadProblem_ = "registry file not loaded, starting with an empty registry: " + problem.message + "; ";
  if (aside) {
    registry.loadProblem_ += "the file was kept as " + aside->string();
  } else {
    registry.loadProblem_ += aside.status.message + "; changes will not be saved";
    registry.saveRefused_ = true;
  }
  return registry;
}

Result<RegistryKey*> Registry::FindKey(RegistryRoot root, std::string_view keyPath) {
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  RegistryKey* key = &RootKey(tree_, root);
  for (const std::string& name : *names) {
    key = FindSubkey(*key, name);
    if (key == nullptr) return MissingKey(root, keyPath);
  }
  return key;
}

Result<const RegistryKey*> Registry::FindKey(RegistryRoot root, std::string_view keyPath) const {
  Result<RegistryKey*> key = const_cast<Registry*>(this)->FindKey(root, keyPath);
  if (!key) return key.status;
  return static_cast<const RegistryKey*>(*key);
}

Status Registry::CreateKey(RegistryRoot root, std::string_view keyPath, bool* created) {
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  RegistryKey* key = &RootKey(tree_, root);
  bool lastCreated = false;
  bool anyCreated = false;
  for (const std::string& name : *names) {
    key = &FindOrAddSubkey(*key, name, &lastCreated);
    anyCreated = anyCreated || lastCreated;
  }
  if (created) *created = lastCreated;
  return anyCreated ? SaveAfterChange() : Status::Success();
}

bool Registry::KeyExists(RegistryRoot root, std::string_view keyPath) const { return FindKey(root, keyPath).ok(); }

Status Registry::DeleteKey(RegistryRoot root, std::string_view keyPath) {
  const std::optional<std::vector<std::string>> names = SplitKeyPath(keyPath);
  if (!names) return InvalidKeyPath(root, keyPath);
  if (names->empty())
    return Status::Failure(StatusCode::InvalidPath, "the root key " + Describe(root, keyPath) + " cannot be deleted");
  RegistryKey* parent = &RootKey(tree_, root);
  for (std::size_t i = 0; parent != nullptr && i + 1 < names->size(); ++i) parent = FindSubkey(*parent, (*names)[i]);
  if (parent == nullptr) return MissingKey(root, keyPath);
  std::vector<RegistryKey>& siblings = parent->subkeys;
  const RegistryKey* doomed = FindSubkey(*parent, names->back());
  if (doomed == nullptr) return MissingKey(root, keyPath);
  siblings.erase(siblings.begin() + (doomed - siblings.data()));
  return SaveAfterChange();
}

Status Registry::SetValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName, RegistryData data) {
  if (valueName.find('\0') != std::string_view::npos)
    return Status::Failure(StatusCode::InvalidPath, "registry value names cannot hold a NUL byte");
  Result<RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  PutValue(**key, valueName, std::move(data));
  return SaveAfterChange();
}

Result<RegistryData> Registry::QueryValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  const RegistryValue* value = FindValue(**key, valueName);
  if (value == nullptr) return MissingValue(root, keyPath, valueName);
  return value->data;
}

Status Registry::DeleteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) {
  Result<RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  std::vector<RegistryValue>& values = (*key)->values;
  const RegistryValue* value = FindValue(**key, valueName);
  if (value == nullptr) return MissingValue(root, keyPath, valueName);
  values.erase(values.begin() + (value - values.data()));
  return SaveAfterChange();
}

Result<std::vector<std::string>> Registry::SubkeyNames(RegistryRoot root, std::string_view keyPath) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  std::vector<std::string> names;
  for (const RegistryKey& subkey : (*key)->subkeys) names.push_back(subkey.name);
  return names;
}

Result<std::vector<RegistryValue>> Registry::Values(RegistryRoot root, std::string_view keyPath) const {
  Result<const RegistryKey*> key = FindKey(root, keyPath);
  if (!key) return key.status;
  return (*key)->values;
}

Status Registry::Save() {
  if (file_.empty()) return Status::Success();
  if (saveRefused_)
    return Status::Failure(StatusCode::IoError, "registry not saved: " + file_.string() +
                                                    " could not be read nor moved aside, and is kept as it is");
  return WriteFileAtomically(file_, FormatRegistryText(tree_), writeFault_);
}

Status Registry::SaveAfterChange() {
  Status saved = Save();
  if (!saved) saved.message = "registry change kept in memory but not saved: " + saved.message;
  return saved;
}

}  // namespace platform
