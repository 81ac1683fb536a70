/*
 * Implements the registry records: a case-folding name order used by every map, each key's value
 * list, root names, key path splitting, and thin find, add and erase helpers over keys and values.
 * A key's values sit in a vector that keeps their first-write order, while a FoldedNameLess map
 * holds each name's index into that vector, so Put, Erase and Find must keep the two in step.
 * Subkeys live in a map keyed with the same folded order, so names differing only in case reach
 * the same key.
 */
#include "platform/system/registry_tree.h"

#include <algorithm>

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

// Listed in the order of the RegistryRoot enumerators, since RegistryRootName indexes this array
// by the enum's numeric value.
constexpr std::array<std::string_view, kRegistryRoots.size()> kRootNames = {
    "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS"};

// A template so one body serves const and non-const keys; auto* becomes const RegistryKey* when
// Key is const.
template <typename Key>
auto* FindSubkeyIn(Key& key, std::string_view name) {
  auto it = key.subkeys.find(name);
  return it == key.subkeys.end() ? nullptr : &it->second;
}

}  // namespace

// Compares folded bytes as unsigned, so bytes above 0x7F order after ASCII; two names equal after
// folding are neither less than the other, so the maps treat them as one name.
bool FoldedNameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(FoldAsciiCase(x)) < static_cast<unsigned char>(FoldAsciiCase(y));
  });
}

RegistryValue* RegistryValues::Find(std::string_view name) {
  auto it = positions_.find(name);
  // The stored index stays valid because Erase renumbers every index after the removed slot.
  return it == positions_.end() ? nullptr : &values_[it->second];
}

const RegistryValue* RegistryValues::Find(std::string_view name) const {
  // The non-const Find changes nothing, so casting away const here only reuses its body.
  return const_cast<RegistryValues*>(this)->Find(name);
}

void RegistryValues::Put(std::string_view name, RegistryData data) {
  // An existing value keeps its first spelling and position: Put("count") after "Count" changes
  // only the data.
  if (RegistryValue* existing = Find(name)) {
    existing->data = std::move(data);
    return;
  }
  // values_.size() taken before push_back is exactly the index the new value will occupy.
  positions_.emplace(std::string(name), values_.size());
  values_.push_back(RegistryValue{std::string(name), std::move(data)});
}

bool RegistryValues::Erase(std::string_view name) {
  auto it = positions_.find(name);
  if (it == positions_.end()) return false;
  const std::size_t position = it->second;
  positions_.erase(it);
  // Erasing from the vector shifts later values down one slot, so each stored index above the
  // removed one drops by one: removing slot 1 of three moves the value at 2 to 1.
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(position));
  for (auto& [ignored, later] : positions_)
    if (later > position) --later;
  return true;
}

std::string_view RegistryRootName(RegistryRoot root) { return kRootNames[static_cast<std::size_t>(root)]; }

std::optional<RegistryRoot> ParseRegistryRootName(std::string_view name) {
  for (RegistryRoot root : kRegistryRoots)
    if (EqualsIgnoringCase(RegistryRootName(root), name)) return root;
  return std::nullopt;
}

RegistryValueType TypeOf(const RegistryData& data) {
  constexpr std::array<RegistryValueType, 3> kTypeOfAlternative = {RegistryValueType::String, RegistryValueType::Binary,
                                                                   RegistryValueType::Dword};
  // Indexed by variant alternative: 0 string, 1 byte vector, 2 uint32, matching the order of
  // RegistryData.
  return kTypeOfAlternative[data.index()];
}

RegistryKey& RootKey(RegistryTree& tree, RegistryRoot root) { return tree.roots[static_cast<std::size_t>(root)]; }
const RegistryKey& RootKey(const RegistryTree& tree, RegistryRoot root) {
  return tree.roots[static_cast<std::size_t>(root)];
}

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view keyPath) {
  std::vector<std::string> names;
  if (keyPath.empty()) return names;
  // Only one trailing backslash is dropped: "A\B\" gives {"A","B"}, while a lone "\" becomes
  // empty, fails the name check and gives nullopt.
  if (keyPath.back() == '\\') keyPath.remove_suffix(1);
  while (true) {
    const std::size_t end = keyPath.find('\\');
    const std::string_view name = keyPath.substr(0, end);
    // The depth test runs before adding, so a path of 512 names passes and a 513th name is
    // refused; "A\\B" fails on its empty middle name.
    if (name.empty() || name.size() > kMaxRegistryKeyNameLength || name.find('\0') != std::string_view::npos ||
        names.size() == kMaxRegistryKeyDepth)
      return std::nullopt;
    names.emplace_back(name);
    if (end == std::string_view::npos) return names;
    keyPath.remove_prefix(end + 1);
  }
}

RegistryKey* FindSubkey(RegistryKey& key, std::string_view name) { return FindSubkeyIn(key, name); }
const RegistryKey* FindSubkey(const RegistryKey& key, std::string_view name) { return FindSubkeyIn(key, name); }

RegistryKey& FindOrAddSubkey(RegistryKey& key, std::string_view name, bool* created) {
  auto it = key.subkeys.find(name);
  const bool missing = it == key.subkeys.end();
  // A new key takes the spelling given here; an existing key keeps the spelling it was created
  // with.
  if (missing) it = key.subkeys.emplace(std::string(name), RegistryKey{std::string(name), {}, {}}).first;
  if (created) *created = missing;
  return it->second;
}

bool EraseSubkey(RegistryKey& key, std::string_view name) {
  auto it = key.subkeys.find(name);
  if (it == key.subkeys.end()) return false;
  // Erasing the map node destroys the subkey together with its whole subtree.
  key.subkeys.erase(it);
  return true;
}

RegistryValue* FindValue(RegistryKey& key, std::string_view name) { return key.values.Find(name); }
const RegistryValue* FindValue(const RegistryKey& key, std::string_view name) { return key.values.Find(name); }
void PutValue(RegistryKey& key, std::string_view name, RegistryData data) { key.values.Put(name, std::move(data)); }
bool EraseValue(RegistryKey& key, std::string_view name) { return key.values.Erase(name); }

// With empty `names` the root key itself is returned; the walk stops at the first missing name.
RegistryKey* FindKeyByNames(RegistryTree& tree, RegistryRoot root, const std::vector<std::string>& names) {
  RegistryKey* key = &RootKey(tree, root);
  for (const std::string& name : names) {
    key = FindSubkey(*key, name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

}  // namespace platform
