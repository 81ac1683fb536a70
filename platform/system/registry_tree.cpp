#include "platform/system/registry_tree.h"

#include <algorithm>

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, kRegistryRoots.size()> kRootNames = {
    "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS"};

template <typename Key>
auto* FindSubkeyIn(Key& key, std::string_view name) {
  auto it = std::find_if(key.subkeys.begin(), key.subkeys.end(),
                         [&](const RegistryKey& k) { return EqualsIgnoringCase(k.name, name); });
  return it == key.subkeys.end() ? nullptr : &*it;
}

template <typename Key>
auto* FindValueIn(Key& key, std::string_view name) {
  auto it = std::find_if(key.values.begin(), key.values.end(),
                         [&](const RegistryValue& v) { return EqualsIgnoringCase(v.name, name); });
  return it == key.values.end() ? nullptr : &*it;
}

}  // namespace

std::string_view RegistryRootName(RegistryRoot root) { return kRootNames[static_cast<std::size_t>(root)]; }

std::optional<RegistryRoot> ParseRegistryRootName(std::string_view name) {
  for (RegistryRoot root : kRegistryRoots)
    if (EqualsIgnoringCase(RegistryRootName(root), name)) return root;
  return std::nullopt;
}

RegistryValueType TypeOf(const RegistryData& data) {
  constexpr std::array<RegistryValueType, 3> kTypeOfAlternative = {RegistryValueType::String, RegistryValueType::Binary,
                                                                   RegistryValueType::Dword};
  return kTypeOfAlternative[data.index()];
}

RegistryKey& RootKey(RegistryTree& tree, RegistryRoot root) { return tree.roots[static_cast<std::size_t>(root)]; }
const RegistryKey& RootKey(const RegistryTree& tree, RegistryRoot root) {
  return tree.roots[static_cast<std::size_t>(root)];
}

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view keyPath) {
  std::vector<std::string> names;
  if (keyPath.empty()) return names;
  if (keyPath.back() == '\\') keyPath.remove_suffix(1);
  while (true) {
    const std::size_t end = keyPath.find('\\');
    const std::string_view name = keyPath.substr(0, end);
    if (name.empty() || name.size() > kMaxRegistryKeyNameLength || name.find('\0') != std::string_view::npos)
      return std::nullopt;
    names.emplace_back(name);
    if (end == std::string_view::npos) return names;
    keyPath.remove_prefix(end + 1);
  }
}

RegistryKey* FindSubkey(RegistryKey& key, std::string_view name) { return FindSubkeyIn(key, name); }
const RegistryKey* FindSubkey(const RegistryKey& key, std::string_view name) { return FindSubkeyIn(key, name); }

RegistryKey& FindOrAddSubkey(RegistryKey& key, std::string_view name, bool* created) {
  if (created) *created = false;
  if (RegistryKey* existing = FindSubkey(key, name)) return *existing;
  if (created) *created = true;
  auto position = std::lower_bound(key.subkeys.begin(), key.subkeys.end(), name,
                                   [](const RegistryKey& k, std::string_view n) { return LessIgnoringCase(k.name, n); });
  return *key.subkeys.insert(position, RegistryKey{std::string(name), {}, {}});
}

RegistryValue* FindValue(RegistryKey& key, std::string_view name) { return FindValueIn(key, name); }
const RegistryValue* FindValue(const RegistryKey& key, std::string_view name) { return FindValueIn(key, name); }

void PutValue(RegistryKey& key, std::string_view name, RegistryData data) {
  if (RegistryValue* existing = FindValue(key, name)) {
    existing->data = std::move(data);
  } else {
    key.values.push_back(RegistryValue{std::string(name), std::move(data)});
  }
}

}  // namespace platform
