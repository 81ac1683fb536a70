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

Result<ProfileText> LoadProfile(const std::filesystem::path& file) {
  ProfileText profile;
  Result<std::string> content = ReadHostFile(file, kMaxProfileFileBytes);
  if (!content) {
    if (content.status.code == StatusCode::NotFound) return profile;
    return content.status;
  }
  std::string_view rest = *content;
  if (rest.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    profile.byteOrderMark = kUtf8ByteOrderMark;
    rest.remove_prefix(kUtf8ByteOrderMark.size());
  }
  const std::size_t firstEnd = rest.find('\n');
  if (firstEnd != std::string_view::npos && (firstEnd == 0 || rest[firstEnd - 1] != '\r')) profile.lineEnd = "\n";
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    profile.lines.emplace_back(line);
  }
  return profile;
}

Status StoreProfile(const std::filesystem::path& file, const ProfileText& profile) {
  std::string content = profile.byteOrderMark;
  for (const std::string& line : profile.lines) content += line + profile.lineEnd;
  return WriteFileAtomically(file, content);
}

// The name of a "[Section]" line (text after "]" is ignored), or nullopt for other lines.
std::optional<std::string_view> SectionNameOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// The key of a "Key=value" line and the value, trimmed; nullopt for comments and other lines.
std::optional<std::pair<std::string_view, std::string_view>> KeyValueOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::make_pair(Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
}

// Lines [headerLine, endLine) of the first section with this name; endLine is the next section.
struct SectionSpan {
  std::size_t headerLine;
  std::size_t endLine;
};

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

std::optional<std::size_t> FindKeyLine(const ProfileText& profile, const SectionSpan& span, std::string_view key) {
  const std::string_view wanted = Trim(key);
  for (std::size_t i = span.headerLine + 1; i < span.endLine; ++i) {
    const auto keyValue = KeyValueOf(profile.lines[i]);
    if (keyValue && EqualsIgnoringCase(keyValue->first, wanted)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> LookUpValue(const std::filesystem::path& file, std::string_view section, std::string_view key) {
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return std::nullopt;
  const std::optional<SectionSpan> span = FindSection(*profile, section);
  if (!span) return std::nullopt;
  const std::optional<std::size_t> line = FindKeyLine(*profile, *span, key);
  if (!line) return std::nullopt;
  std::string_view value = KeyValueOf(profile->lines[*line])->second;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// Where a new key goes: after the section's last line that is not blank.
std::size_t EndOfSectionContent(const ProfileText& profile, const SectionSpan& span) {
  std::size_t end = span.endLine;
  while (end > span.headerLine + 1 && Trim(profile.lines[end - 1]).empty()) --end;
  return end;
}

}  // namespace

std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize) {
  std::optional<std::string> value = LookUpValue(file, section, key);
  std::string result = value ? std::move(*value) : std::string(defaultValue.substr(0, defaultValue.find_last_not_of(kBlanks) + 1));
  result.resize(std::min(result.size(), bufferSize == 0 ? 0 : bufferSize - 1));
  return result;
}

std::uint32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::uint32_t defaultValue) {
  const std::optional<std::string> value = LookUpValue(file, section, key);
  if (!value || value->empty()) return defaultValue;
  std::string_view digits = *value;
  if (digits.front() == '-') return 0;
  if (digits.front() == '+') digits.remove_prefix(1);
  std::uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    number = std::min<std::uint64_t>(number * 10 + static_cast<unsigned>(c - '0'), UINT32_MAX);
  }
  return static_cast<std::uint32_t>(number);
}

std::vector<std::string> ProfileSectionNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return names;
  for (const std::string& line : profile->lines) {
    const std::optional<std::string_view> name = SectionNameOf(line);
    if (name && std::none_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsIgnoringCase(n, *name); }))
      names.emplace_back(*name);
  }
  return names;
}

std::vector<std::string> ProfileKeyNames(const std::filesystem::path& file, std::string_view section) {
  std::vector<std::string> names;
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return names;
  const std::optional<SectionSpan> span = FindSection(*profile, section);
  if (!span) return names;
  for (std::size_t i = span->headerLine + 1; i < span->endLine; ++i) {
    const auto keyValue = KeyValueOf(profile->lines[i]);
    if (keyValue && std::none_of(names.begin(), names.end(),
                                 [&](const std::string& n) { return EqualsIgnoringCase(n, keyValue->first); }))
      names.emplace_back(keyValue->first);
  }
  return names;
}

Status WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view value) {
  const std::string_view sectionName = Trim(section), keyName = Trim(key);
  const bool badName = sectionName.empty() || keyName.empty() || keyName.front() == ';' ||
                       keyName.front() == '[' || keyName.find('=') != std::string_view::npos ||
                       sectionName.find(']') != std::string_view::npos;
  const bool lineBreak = (std::string(section) + std::string(key) + std::string(value)).find_first_of("\r\n") != std::string::npos;
  if (badName || lineBreak)
    return Status::Failure(StatusCode::InvalidPath, "cannot write [" + std::string(section) + "] " + std::string(key) +
                                                        " to " + file.string() + ": not a valid section, key or value");
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return profile.status;
  std::optional<SectionSpan> span = FindSection(*profile, sectionName);
  if (!span) {
    profile->lines.push_back("[" + std::string(sectionName) + "]");
    span = SectionSpan{profile->lines.size() - 1, profile->lines.size()};
  }
  if (const std::optional<std::size_t> line = FindKeyLine(*profile, *span, keyName)) {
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
  if (!line) return Status::Success();
  profile->lines.erase(profile->lines.begin() + static_cast<std::ptrdiff_t>(*line));
  return StoreProfile(file, *profile);
}

Status DeleteProfileSection(const std::filesystem::path& file, std::string_view section) {
  Result<ProfileText> profile = LoadProfile(file);
  if (!profile) return profile.status;
  const std::optional<SectionSpan> span = FindSection(*profile, section);
  if (!span) return Status::Success();
  profile->lines.erase(profile->lines.begin() + static_cast<std::ptrdiff_t>(span->headerLine),
                       profile->lines.begin() + static_cast<std::ptrdiff_t>(span->endLine));
  return StoreProfile(file, *profile);
}

}  // namespace platform
