#pragma once
// The content of one machine's registry as plain records: four root keys, each a tree of keys
// holding named values. Key and value names compare case-insensitively and keep their case.
// Look-ups are indexed (logarithmic), so a key with a hundred thousand values or subkeys is
// as quick to fill and to search as a small one.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class RegistryRoot { LocalMachine, CurrentUser, ClassesRoot, Users };
constexpr std::array<RegistryRoot, 4> kRegistryRoots = {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser,
                                                        RegistryRoot::ClassesRoot, RegistryRoot::Users};

// "HKEY_LOCAL_MACHINE" ...; parsing is case-insensitive.
std::string_view RegistryRootName(RegistryRoot root);
std::optional<RegistryRoot> ParseRegistryRootName(std::string_view name);

// The type codes the machines give these value types.
enum class RegistryValueType : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

// A string value holds its text without a terminating zero.
using RegistryData = std::variant<std::string, std::vector<std::uint8_t>, std::uint32_t>;
RegistryValueType TypeOf(const RegistryData& data);

struct RegistryValue {
  std::string name;  // "" is the key's default value
  RegistryData data;
  bool operator==(const RegistryValue&) const = default;
};

// Orders names by their ASCII-folded bytes: names that differ only in case are the same name.
struct FoldedNameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// A key's values in the order they were first written, indexed by name.
class RegistryValues {
 public:
  using const_iterator = std::vector<RegistryValue>::const_iterator;
  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }
  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  const RegistryValue& operator[](std::size_t i) const { return values_[i]; }
  const std::vector<RegistryValue>& List() const { return values_; }

  RegistryValue* Find(std::string_view name);
  const RegistryValue* Find(std::string_view name) const;
  // Replaces the value's data and type; a new value keeps the given spelling and goes last.
  void Put(std::string_view name, RegistryData data);
  // False when there was no such value.
  bool Erase(std::string_view name);

  bool operator==(const RegistryValues& other) const { return values_ == other.values_; }

 private:
  std::vector<RegistryValue> values_;
  std::map<std::string, std::size_t, FoldedNameLess> positions_;  // into values_
};

struct RegistryKey {
  std::string name;
  std::map<std::string, RegistryKey, FoldedNameLess> subkeys;  // by name, in case-insensitive order
  RegistryValues values;                                       // in the order they were first written
  bool operator==(const RegistryKey&) const = default;
};

struct RegistryTree {
  std::array<RegistryKey, kRegistryRoots.size()> roots;  // indexed by RegistryRoot
  bool operator==(const RegistryTree&) const = default;
};

// Longest key name (one component of a key path), in bytes.
constexpr std::size_t kMaxRegistryKeyNameLength = 255;
// Most keys on a path below a root. Deeper trees serve nobody and would make every walk over
// them (reading, writing, comparing) costly.
constexpr std::size_t kMaxRegistryKeyDepth = 512;

RegistryKey& RootKey(RegistryTree& tree, RegistryRoot root);
const RegistryKey& RootKey(const RegistryTree& tree, RegistryRoot root);

// The components of a key path such as "Software\Velmora\NX2KPC" ("" is the root itself; one
// trailing "\" is allowed). Empty, over-long or NUL-holding names, or more than
// kMaxRegistryKeyDepth of them, give nullopt.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view keyPath);

RegistryKey* FindSubkey(RegistryKey& key, std::string_view name);
const RegistryKey* FindSubkey(const RegistryKey& key, std::string_view name);
// The named subkey, created when missing.
RegistryKey& FindOrAddSubkey(RegistryKey& key, std::string_view name, bool* created = nullptr);
// The named subkey with all below it; false when there was none.
bool EraseSubkey(RegistryKey& key, std::string_view name);

RegistryValue* FindValue(RegistryKey& key, std::string_view name);
const RegistryValue* FindValue(const RegistryKey& key, std::string_view name);
// Replaces the value's data and type; a new value keeps the given spelling.
void PutValue(RegistryKey& key, std::string_view name, RegistryData data);
// False when there was no such value.
bool EraseValue(RegistryKey& key, std::string_view name);

// The key at the end of `names` below `root`, or null.
RegistryKey* FindKeyByNames(RegistryTree& tree, RegistryRoot root, const std::vector<std::string>& names);

}  // namespace platform
