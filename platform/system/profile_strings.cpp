/*
 * Reads go through ProfileDocument: Parse splits the text into lines, keeps the first section of
 * each case-folded name and the first entry of each key in it, and the free reading functions load
 * and parse the file anew on every call. Writes work on the raw lines instead: they load the file,
 * locate the section's span and the key's line, edit the line list and store the whole text
 * atomically. The byte order mark and line ending found are kept, and comments, blank lines and
 * repeated sections survive a write.
 */
#include "platform/system/profile_strings.h"

#include <algorithm>
#include <optional>

#include "platform/system/ascii_case.h"
#include "platform/system/atomic_file.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNewFileLineEnd = "\r\n";  // the desktop's own line ending

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The file as lines without their endings, and the ending to write new lines with.
struct ProfileText {
  std::string byteOrderMark;  // kept as found
  std::vector<std::string> lines;
  std::string lineEnd{kNewFileLineEnd};
};

ProfileText SplitProfileText(std::string_view text) {
  ProfileText profile;
  if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    profile.byteOrderMark = kUtf8ByteOrderMark;
    text.remove_prefix(kUtf8ByteOrderMark.size());
  }
  // The first line decides the ending for the whole file: "a\nb\r\n" is written back with "\n"
  // everywhere, and a file without any line break keeps the default "\r\n".
  const std::size_t firstEnd = text.find('\n');
  if (firstEnd != std::string_view::npos && (firstEnd == 0 || text[firstEnd - 1] != '\r')) profile.lineEnd = "\n";
  // Empty text gives no lines, and a final line break adds no empty line: "a\r\n" gives one line
  // "a", and "a\n\n" gives "a" and "".
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    profile.lines.emplace_back(line);
  }
  return profile;
}

// The file's text; a missing file is empty.
Result<std::string> ReadProfileFile(const std::filesystem::path& file) {
  Result<std::string> content = ReadHostFile(file, kMaxProfileFileBytes);
  // Only NotFound becomes empty text, which lets a write create the file; a file that is too large
  // or unreadable stays a failure here.
  if (!content && content.status.code == StatusCode::NotFound) return std::string();
  return content;
}

Result<ProfileText> LoadProfile(const std::filesystem::path& file) {
  Result<std::string> content = ReadProfileFile(file);
  if (!content) return content.status;
  return SplitProfileText(*content);
}

Status StoreProfile(const std::filesystem::path& file, const ProfileText& profile) {
  std::string content = profile.byteOrderMark;
  // Every line, the last included, is followed by the ending, so a file that ended without one
  // gains it.
  for (const std::string& line : profile.lines) content += line + profile.lineEnd;
  return WriteFileAtomically(file, content);
}

// The name of a "[Section]" line (text after "]" is ignored), or nullopt for other lines.
std::optional<std::string_view> SectionNameOf(std::string_view line) {
  // Example: "  [ Fonts ] ; x" gives "Fonts"; a "[" without "]" makes no section, and such a line
  // with "=" reads as a key.
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// The key of a "Key=value" line and the value, trimmed; nullopt for comments and other lines.
std::optional<std::pair<std::string_view, std::string_view>> KeyValueOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  // Only a ";" as the first non-blank byte marks a comment; a ";" later in the line is part of the
  // value.
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // "  Key = a b " gives ("Key", "a b"); "=v" gives an empty key.
  return std::make_pair(Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
}

// Lines [headerLine, endLine) of the first section with this name; endLine is the next section.
struct SectionSpan {
  std::size_t headerLine;
  std::size_t endLine;
};

// Only the first section with the name is found, and the span stops at the next header of any
// name, so a later repeat of the same section is never edited.
std::optional<SectionSpan> FindSection(const ProfileText& profile, std::string_view section) {
  const std::string_view wanted = Trim(section);
  for (std::size_t i = 0; i < profile.lines.size(); ++i) {
    const std::optional<std::string_view> name = SectionNameOf(profile.lines[i]);
    if (!name || !EqualsIgnoringCase(*name, wanted)) continue;
    std::size_t end = i + 1;
    while (end < profile.lines.size() && !SectionNameOf(profile.lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

// Only lines inside the span are searched, and the first matching key wins, as in reading.
std::optional<std::size_t> FindKeyLine(const ProfileText& profile, const SectionSpan& span, std::string_view key) {
  const std::string_view wanted = Trim(key);
  for (std::size_t i = span.headerLine + 1; i < span.endLine; ++i) {
    const auto keyValue = KeyValueOf(profile.lines[i]);
    if (keyValue && EqualsIgnoringCase(keyValue->first, wanted)) return i;
  }
  return std::nullopt;
}

// Stripped only when the first and last bytes are the same quote; a value like 'a" or a single
// quote byte stays as it is.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}


// Where a new key goes: after the section's last line that is not blank.
std::size_t EndOfSectionContent(const ProfileText& profile, const SectionSpan& span) {
  // Blank lines ending a section stay after the new key. Example: header at 0, "a=1" at 1, blank
  // at 2, next header at 3: end goes from 3 to 2, so the key is inserted at 2. An empty section
  // gets the key right after its header.
  std::size_t end = span.endLine;
  while (end > span.headerLine + 1 && Trim(profile.lines[end - 1]).empty()) --end;
  return end;
}

}  // namespace

// Each free reading function loads and parses the file anew; callers reading many keys can keep
// one ProfileDocument.
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize) {
  return ProfileDocument::Load(file).String(section, key, defaultValue, bufferSize);
}

std::uint32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::uint32_t defaultValue) {
  return ProfileDocument::Load(file).Int(section, key, defaultValue);
}

std::vector<std::string> ProfileSectionNames(const std::filesystem::path& file) { return ProfileDocument::Load(file).SectionNames(); }

std::vector<std::string> ProfileKeyNames(const std::filesystem::path& file, std::string_view section) {
  return ProfileDocument::Load(file).KeyNames(section);
}

Status WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view value) {
  const std::string_view sectionName = Trim(section), keyName = Trim(key);
  // Names that would read back differently are refused: a key starting with ";" reads as a
  // comment, one starting with "[" as a header, "=" would split the key, and "]" would end the
  // section name early.
  const bool badName = sectionName.empty() || keyName.empty() || keyName.front() == ';' ||
                       keyName.front() == '[' || keyName.find('=') != std::string_view::npos ||
                       sectionName.find(']') != std::string_view::npos;
  // A line break in any part would split the entry into other lines.
  const bool lineBreak = (std::string(section) + std::string(key) + std::string(value)).find_first_of("\r\n") != std::string::npos;
  if (badName || lineBreak)
    return Status::Failure(StatusCode::InvalidPath, "cannot write [" + std::string(section) + "] " + std::string(key) +
                                                        " to " + file.string() + ": not a valid section, key or value");
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return profile.status;
  std::optional<SectionSpan> span = FindSection(*profile, sectionName);
  // A missing section is appended at the end of the file, and its span holds just the new header.
  if (!span) {
    profile->lines.push_back("[" + std::string(sectionName) + "]");
    span = SectionSpan{profile->lines.size() - 1, profile->lines.size()};
  }
  if (const std::optional<std::size_t> line = FindKeyLine(*profile, *span, keyName)) {
    // FindKeyLine returns only lines KeyValueOf parsed, so the dereference holds; blanks around
    // "=" are dropped and the value is written untrimmed.
    profile->lines[*line] = std::string(KeyValueOf(profile->lines[*line])->first) + "=" + std::string(value);
  } else {
    const auto position = profile->lines.begin() + static_cast<std::ptrdiff_t>(EndOfSectionContent(*profile, *span));
    profile->lines.insert(position, std::string(keyName) + "=" + std::string(value));
  }
  return StoreProfile(file, *profile);
}

Status DeleteProfileKey(const std::filesystem::path& file, std::string_view section, std::string_view key) {
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return profile.status;
  const std::optional<SectionSpan> span = FindSection(*profile, section);
  const std::optional<std::size_t> line = span ? FindKeyLine(*profile, *span, key) : std::nullopt;
  // With nothing to remove, the file is not written, so a missing file is not created.
  if (!line) return Status::Success();
  profile->lines.erase(profile->lines.begin() + static_cast<std::ptrdiff_t>(*line));
  return StoreProfile(file, *profile);
}

Status DeleteProfileSection(const std::filesystem::path& file, std::string_view section) {
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return profile.status;
  const std::optional<SectionSpan> span = FindSection(*profile, section);
  if (!span) return Status::Success();
  // Blank lines and comments inside the section go with it; later sections of the same name stay.
  profile->lines.erase(profile->lines.begin() + static_cast<std::ptrdiff_t>(span->headerLine),
                       profile->lines.begin() + static_cast<std::ptrdiff_t>(span->endLine));
  return StoreProfile(file, *profile);
}

ProfileDocument ProfileDocument::Load(const std::filesystem::path& file) {
  Result<std::string> content = ReadProfileFile(file);
  // Any read failure, a file too large among them, yields an empty document.
  return Parse(content ? std::string_view(*content) : std::string_view());
}

ProfileDocument ProfileDocument::Parse(std::string_view text) {
  ProfileDocument document;
  Section* current = nullptr;  // null outside a section and inside a repeated one
  for (const std::string& line : SplitProfileText(text).lines) {
    if (const std::optional<std::string_view> name = SectionNameOf(line)) {
      // The index points to the slot the section is about to take; a name already indexed adds
      // nothing and leaves current null, so keys of a repeated section are skipped.
      const auto [it, added] = document.sectionIndex_.emplace(FoldAsciiCase(*name), document.sections_.size());
      current = nullptr;
      // The pointer is taken after emplace_back and is reset at the next header line, before
      // sections_ can grow again.
      if (added) current = &document.sections_.emplace_back(Section{std::string(*name), {}});
      continue;
    }
    const auto keyValue = KeyValueOf(line);
    if (current == nullptr || !keyValue) continue;
    const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                   [&](const auto& entry) { return EqualsIgnoringCase(entry.first, keyValue->first); });
    if (!known) current->entries.emplace_back(keyValue->first, keyValue->second);
  }
  return document;
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view section) const {
  const auto it = sectionIndex_.find(FoldAsciiCase(Trim(section)));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const std::string_view wanted = Trim(key);
  for (const auto& [name, value] : found->entries)
    if (EqualsIgnoringCase(name, wanted)) return std::string(Unquoted(value));
  return std::nullopt;
}

std::string ProfileDocument::String(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize) const {
  std::optional<std::string> value = Value(section, key);
  // For an all-blank default, find_last_not_of gives npos, and npos + 1 wraps to 0, giving an
  // empty string; "abc  " gives "abc".
  std::string result = value ? std::move(*value) : std::string(defaultValue.substr(0, defaultValue.find_last_not_of(kBlanks) + 1));
  // A bufferSize of 0 gives an empty string, and a bufferSize of 4 gives at most 3 bytes.
  result.resize(std::min(result.size(), bufferSize == 0 ? 0 : bufferSize - 1));
  return result;
}

std::uint32_t ProfileDocument::Int(std::string_view section, std::string_view key, std::uint32_t defaultValue) const {
  const std::optional<std::string> value = Value(section, key);
  if (!value || value->empty()) return defaultValue;
  std::string_view digits = *value;
  if (digits.front() == '-') return 0;
  if (digits.front() == '+') digits.remove_prefix(1);
  std::uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    // Clamping at each step keeps number at most UINT32_MAX, so number * 10 + 9 never overflows 64
    // bits: "99999999999" reads as 4294967295, "12ab" as 12 and "abc" as 0.
    number = std::min<std::uint64_t>(number * 10 + static_cast<unsigned>(c - '0'), UINT32_MAX);
  }
  return static_cast<std::uint32_t>(number);
}

std::vector<std::string> ProfileDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::string> ProfileDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const Section* found = FindSection(section))
    for (const auto& entry : found->entries) names.push_back(entry.first);
  return names;
}

}  // namespace platform
