#pragma once
// Initialization files ("profile" files) read and written with the desktop's rules:
//
//   ; comment
//   [Section]
//   Key=value
//
// Section and key names compare case-insensitively, blanks around names and values are ignored,
// the first occurrence of a section or key wins, lines outside any section and lines without
// "=" hold no keys. A value enclosed in a matching pair of double or single quotes is read
// without them. Files are host paths (map machine paths with MapToHost first); a missing file
// reads as empty. Writes keep everything else in the file as it was and replace it atomically.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/system/status.h"

namespace platform {

constexpr std::uintmax_t kMaxProfileFileBytes = 4 * 1024 * 1024;

// The key's value, or `defaultValue` without its trailing blanks when the key is missing; at most
// `bufferSize` - 1 bytes of either, as a caller's buffer of that size with its terminating zero
// would hold.
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize);

// The key's value as an unsigned number: `defaultValue` when the key is missing or empty; the
// leading decimal digits otherwise, so a non-numeric value reads as 0, and a negative one as 0.
std::uint32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::uint32_t defaultValue);

// Names in file order, spelled as in the file, each once.
std::vector<std::string> ProfileSectionNames(const std::filesystem::path& file);
std::vector<std::string> ProfileKeyNames(const std::filesystem::path& file, std::string_view section);

// Sets a key, adding the section at the end of the file and the key at the end of its section
// when missing; an existing key keeps its spelling. The file is created when missing.
Status WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view value);
// Removes one key, or a whole section with its keys; removing what is not there is success.
Status DeleteProfileKey(const std::filesystem::path& file, std::string_view section, std::string_view key);
Status DeleteProfileSection(const std::filesystem::path& file, std::string_view section);

// A profile file's text parsed once, by the rules above: for readers that look up many keys
// (a log with hundreds of sections) and for parsers that take text rather than a file.
class ProfileDocument {
 public:
  static ProfileDocument Parse(std::string_view text);
  // The file as the reading functions above read it: one that is missing or cannot be read is empty.
  static ProfileDocument Load(const std::filesystem::path& file);

  // The key's value without enclosing quotes; nullopt when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // As ReadProfileString and ReadProfileInt read it.
  std::string String(std::string_view section, std::string_view key, std::string_view defaultValue,
                     std::size_t bufferSize) const;
  std::uint32_t Int(std::string_view section, std::string_view key, std::uint32_t defaultValue) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // first occurrence of each key, value trimmed
  };
  const Section* FindSection(std::string_view section) const;

  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section of that name
};

}  // namespace platform
