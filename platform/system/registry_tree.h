#pragma once
// The content of one machine's registry as plain records: four root keys, each a tree of keys
// holding named values. Key and value names compare case-insensitively and keep their case.

#include <array>
#include <cstdint>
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
};

struct RegistryKey {
  std::string name;
  std::vector<RegistryKey> subkeys;   // kept sorted case-insensitively
  std::vector<RegistryValue> values;  // in the order they were first written
};

struct RegistryTree {
  std::array<RegistryKey, kRegistryRoots.size()> roots;  // indexed by RegistryRoot
};

// Longest key name (one component of a key path), in bytes.
constexpr std::size_t kMaxRegistryKeyNameLength = 255;

RegistryKey& RootKey(RegistryTree& tree, RegistryRoot root);
const RegistryKey& RootKey(const RegistryTree& tree, RegistryRoot root);

// The components of a key path such as "Software\Velmora\NX2KPC" ("" is the root itself; one
// trailing "\" is allowed). Empty, over-long or NUL-holding names give nullopt.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view keyPath);

RegistryKey* FindSubkey(RegistryKey& key, std::string_view name);
const RegistryKey* FindSubkey(const RegistryKey& key, std::string_view name);
// The named subkey, created in sorted position when missing.
RegistryKey& FindOrAddSubkey(RegistryKey& key, std::string_view name, bool* created = nullptr);

RegistryValue* FindValue(RegistryKey& key, std::string_view name);
const RegistryValue* FindValue(const RegistryKey& key, std::string_view name);
// Replaces the value's data and type; a new value keeps the given spelling.
void PutValue(RegistryKey& key, std::string_view name, RegistryData data);

}  // namespace platform
