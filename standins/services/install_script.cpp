/*
 * Turns the text of an install script into an InstallScript one line at a time, checking every
 * word before anything is kept. ParseInstallScript cuts the text into lines and skips blank and
 * comment lines. Each other line goes to SplitWords and then ParseLine, which appends a step to
 * the one script being built or sets its application or installation folder. The first failing
 * line stops parsing, and its message gets the line number in front. ParseLoadScript and
 * ParseCabinetManifest parse the same way and then add their rules on the two header lines, and
 * DevicePathIn places relative step paths under the installation folder.
 */
#include "standins/services/install_script.h"

#include <array>
#include <charconv>

#include "platform/system/ascii_case.h"
#include "platform/system/device_paths.h"
#include "standins/services/plain_file_name.h"

namespace standins {
namespace {

using platform::Result;
using platform::Status;
using platform::StatusCode;

constexpr char kQuote = '"';

// Only space and tab count as blanks; any other byte, a control byte included, becomes part of a
// word.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of one line, or why the line cannot be split.
Result<std::vector<std::string>> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Each pass skips blanks and reads one word; the loop ends only by returning, at the end of the
  // line or on an error.
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return words;
    std::string word;
    // A quoted word may hold blanks and may be empty: "" alone gives an empty word, and "a""b"
    // gives a"b.
    if (line[i] == kQuote) {
      for (++i;; ++i) {
        if (i == line.size()) return Status::Failure(StatusCode::Malformed, "a quoted word is not closed");
        if (line[i] != kQuote) {
          word += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == kQuote) {
          word += kQuote;
          ++i;
        } else {
          ++i;
          break;
        }
      }
      // Text right after the closing quote, as in "a"b, fails the line instead of being joined to
      // the word.
      if (i < line.size() && !IsBlank(line[i]))
        return Status::Failure(StatusCode::Malformed, "a quoted word must be followed by a blank");
    } else {
      // An unquoted word runs to the next blank, and a quote anywhere inside it, as in a"b, fails
      // the line.
      for (; i < line.size() && !IsBlank(line[i]); ++i) {
        if (line[i] == kQuote) return Status::Failure(StatusCode::Malformed, "a double quote inside a word");
        word += line[i];
      }
    }
    // An empty word can only come from quotes, because the blank skip above never leaves i on a
    // blank here.
    words.push_back(std::move(word));
  }
}

// The reason a script path cannot be a device path, or nullopt when it can. A path without a
// leading backslash is checked as if it lay below the root, so "Docs\a.txt" is checked as
// "\Docs\a.txt", and the split's own message becomes the reason.
std::optional<std::string> ProblemWithPath(std::string_view path) {
  if (path.empty()) return "an empty path";
  // A colon as the second character is refused before splitting, so "C:\x" gets this message and
  // not the split's.
  if (path.size() >= 2 && path[1] == ':') return "drive letters do not exist on the device";
  const std::string full = path.front() == '\\' ? std::string(path) : "\\" + std::string(path);
  const auto components = platform::SplitMachinePath(platform::MachineKind::Device, full);
  if (!components) return components.status.message;
  return std::nullopt;
}

// True when any byte is below a space, tab and NUL included; the unsigned cast keeps bytes of 0x80
// and above from counting.
bool HasControlByte(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < ' ') return true;
  return false;
}

struct RootAbbreviation {
  std::string_view name;
  platform::RegistryRoot root;
};
// Short root names accepted beside the full names that ParseRegistryRootName knows; they are
// compared in any case.
constexpr std::array<RootAbbreviation, 4> kRootAbbreviations = {{{"HKLM", platform::RegistryRoot::LocalMachine},
                                                                 {"HKCU", platform::RegistryRoot::CurrentUser},
                                                                 {"HKCR", platform::RegistryRoot::ClassesRoot},
                                                                 {"HKU", platform::RegistryRoot::Users}}};

// Splits ROOT\PATH into a RegistryStep with no value. The root is the text before the first
// backslash, given as a full or short name in any case, so "hklm\Software\App\" gives LocalMachine
// and "Software\App". An empty path, a doubled or leading backslash in it, or a control byte
// fails.
Result<RegistryStep> ParseKey(std::string_view key) {
  const std::size_t separator = key.find('\\');
  const std::string_view rootName = key.substr(0, separator);
  std::optional<platform::RegistryRoot> root = platform::ParseRegistryRootName(rootName);
  for (const RootAbbreviation& abbreviation : kRootAbbreviations)
    if (platform::EqualsIgnoringCase(abbreviation.name, rootName)) root = abbreviation.root;
  if (!root) return Status::Failure(StatusCode::Malformed, "\"" + std::string(rootName) + "\" is not a registry root");
  // With no backslash the whole key was the root name, so the path is empty and fails below.
  std::string_view path = separator == std::string_view::npos ? std::string_view{} : key.substr(separator + 1);
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) return Status::Failure(StatusCode::Malformed, "a key below the root is needed");
  // A leading backslash is left when two follow the root, as in "HKLM\\A"; that and an empty
  // component in the middle are refused.
  if (path.find("\\\\") != std::string_view::npos || path.front() == '\\' || HasControlByte(path))
    return Status::Failure(StatusCode::Malformed, "\"" + std::string(key) + "\" is not a key path");
  return RegistryStep{*root, std::string(path), std::nullopt};
}

// The value of one hex digit in either case, or -1 for any other byte.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = platform::FoldAsciiCase(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Turns the TYPE and DATA words into registry data, with type names matched in any case. string
// keeps the data as it is, dword takes decimal or 0x-prefixed hex that fits 32 bits, and binary
// takes pairs of hex digits, with blanks allowed between pairs.
Result<platform::RegistryData> ParseData(std::string_view type, std::string_view data) {
  if (platform::EqualsIgnoringCase(type, "string")) return platform::RegistryData(std::string(data));
  if (platform::EqualsIgnoringCase(type, "dword")) {
    std::uint32_t number = 0;
    // Exactly "0x" is not taken as hex: it is read in decimal, stops after the "0" and fails the
    // whole-word check below. For "0x1F" the digits "1F" give 31.
    const bool hex = data.size() > 2 && data[0] == '0' && (data[1] == 'x' || data[1] == 'X');
    const std::string_view digits = hex ? data.substr(2) : data;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
    // Fails on an empty number, on a value too large for 32 bits (from_chars reports an error for
    // 4294967296), on a leading sign, and on any byte after the digits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
      return Status::Failure(StatusCode::Malformed, "\"" + std::string(data) + "\" is not a dword (decimal, or 0x and hex digits)");
    return platform::RegistryData(number);
  }
  if (platform::EqualsIgnoringCase(type, "binary")) {
    std::vector<std::uint8_t> bytes;
    // Blanks may separate pairs but not split one: "0 1" fails because the 0 is followed by a
    // blank, while "001f" and "00 1f" both give two bytes; empty data gives no bytes.
    for (std::size_t i = 0; i < data.size();) {
      if (IsBlank(data[i])) {
        ++i;
        continue;
      }
      const int high = HexDigit(data[i]), low = i + 1 < data.size() ? HexDigit(data[i + 1]) : -1;
      if (high < 0 || low < 0)
        return Status::Failure(StatusCode::Malformed, "binary data is pairs of hex digits, such as \"00 1f ff\"");
      // For "1f" this is 1*16+15 = 31.
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
      i += 2;
    }
    return platform::RegistryData(std::move(bytes));
  }
  return Status::Failure(StatusCode::Malformed, "\"" + std::string(type) + "\" is not a value type (string, dword, binary)");
}

Status ArgumentCount(std::string_view keyword, const char* expected) {
  return Status::Failure(StatusCode::Malformed, std::string(keyword) + " takes " + expected);
}

// The message quotes the offending path and then says what is wrong with it.
Status BadPath(std::string_view path, const std::string& problem) {
  return Status::Failure(StatusCode::Malformed, "\"" + std::string(path) + "\": " + problem);
}

// One line's step or header into the script.
Status ParseLine(const std::vector<std::string>& words, int line, InstallScript& script) {
  const std::string& keyword = words.front();
  const std::size_t arguments = words.size() - 1;
  const auto keywordIs = [&](std::string_view name) { return platform::EqualsIgnoringCase(keyword, name); };
  // Words after the keyword may not hold a NUL byte, which a quoted word could otherwise carry,
  // since the splitter treats only quotes and blanks specially.
  for (std::size_t i = 1; i < words.size(); ++i)
    if (words[i].find('\0') != std::string::npos) return Status::Failure(StatusCode::Malformed, "a NUL byte in a word");

  if (keywordIs("folder")) {
    if (arguments != 1) return ArgumentCount(keyword, "one path");
    if (auto problem = ProblemWithPath(words[1])) return BadPath(words[1], *problem);
    // The path is kept as written, relative or not; DevicePathIn places it later.
    script.steps.push_back({line, FolderStep{words[1]}});
  } else if (keywordIs("file")) {
    if (arguments < 1 || arguments > 2) return ArgumentCount(keyword, "a file name and an optional path");
    if (!IsPlainFileName(words[1])) return BadPath(words[1], "not a plain file name of the distribution");
    // With one argument the device path is the file's own name, so "file app.exe" gives the
    // relative path app.exe, placed in the installation folder.
    const std::string path = arguments == 2 ? words[2] : words[1];
    if (auto problem = ProblemWithPath(path)) return BadPath(path, *problem);
    script.steps.push_back({line, FileStep{words[1], path}});
  } else if (keywordIs("shortcut")) {
    if (arguments != 2) return ArgumentCount(keyword, "a path and a target");
    // The shortcut's path and its target must both be device paths.
    for (const std::string& path : {words[1], words[2]})
      if (auto problem = ProblemWithPath(path)) return BadPath(path, *problem);
    script.steps.push_back({line, ShortcutStep{words[1], words[2]}});
  } else if (keywordIs("registry")) {
    // Either a bare key or a key with all three value words; two or three arguments fail.
    if (arguments != 1 && arguments != 4) return ArgumentCount(keyword, "a key, or a key, a value name, a type and data");
    Result<RegistryStep> step = ParseKey(words[1]);
    if (!step) return step.status;
    if (arguments == 4) {
      Result<platform::RegistryData> data = ParseData(words[3], words[4]);
      if (!data) return data.status;
      // The value name gets no check here beyond the NUL test above, so it may be empty.
      step->value = platform::RegistryValue{words[2], std::move(*data)};
    }
    script.steps.push_back({line, std::move(*step)});
  } else if (keywordIs("application")) {
    if (arguments != 1) return ArgumentCount(keyword, "one name");
    // The application and the installation folder may each be named once, anywhere in the script,
    // and neither adds a step.
    if (script.application) return Status::Failure(StatusCode::Malformed, "the application is named twice");
    const std::string& name = words[1];
    // The name is checked as one registry key name: not empty, within the key name length limit,
    // with no backslash and no control byte.
    if (name.empty() || name.size() > platform::kMaxRegistryKeyNameLength || name.find('\\') != std::string::npos ||
        HasControlByte(name))
      return Status::Failure(StatusCode::Malformed, "\"" + name + "\" cannot name an application");
    script.application = name;
  } else if (keywordIs("installdir")) {
    if (arguments != 1) return ArgumentCount(keyword, "one path");
    if (script.installDir) return Status::Failure(StatusCode::Malformed, "the installation folder is named twice");
    // Unlike step paths, the installation folder must be absolute, so relative step paths have a
    // rooted folder to join to.
    if (words[1].empty() || words[1].front() != '\\') return BadPath(words[1], "the installation folder starts with \"\\\"");
    if (auto problem = ProblemWithPath(words[1])) return BadPath(words[1], *problem);
    script.installDir = words[1];
  } else {
    return Status::Failure(StatusCode::Malformed, "\"" + keyword + "\" is not a step (folder, file, shortcut, registry)");
  }
  return Status::Success();
}

}  // namespace

Result<InstallScript> ParseInstallScript(std::string_view text) {
  InstallScript script;
  // Every line is counted, skipped ones included, so messages give the line as it stands in the
  // text.
  int line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    std::string_view content = text.substr(0, end);
    // A last line without a newline is still read, and a trailing newline ends the loop without an
    // extra empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // One carriage return before the newline is dropped, so CRLF text parses the same as LF text.
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    const auto fail = [line](const Status& problem) {
      return Status::Failure(StatusCode::Malformed, "line " + std::to_string(line) + ": " + problem.message);
    };
    const std::size_t first = content.find_first_not_of(" \t");
    // A line that is blank or whose first non-blank byte is # is skipped; a # later in a line is
    // part of a word.
    if (first == std::string_view::npos || content[first] == '#') continue;
    Result<std::vector<std::string>> words = SplitWords(content);
    if (!words) return fail(words.status);
    if (Status parsed = ParseLine(*words, line, script); !parsed) return fail(parsed);
  }
  return script;
}

// Parses as ParseInstallScript does, but a script naming either header fails; a parse failure is
// passed through as it is.
Result<InstallScript> ParseLoadScript(std::string_view text) {
  Result<InstallScript> script = ParseInstallScript(text);
  if (script && (script->application || script->installDir))
    return Status::Failure(StatusCode::Malformed,
                           "a load script takes the application and its folder from the loader's command line");
  return script;
}

// A manifest must name both headers, and a missing one fails even when every step parsed.
Result<InstallScript> ParseCabinetManifest(std::string_view text) {
  Result<InstallScript> script = ParseInstallScript(text);
  if (script && (!script->application || !script->installDir))
    return Status::Failure(StatusCode::Malformed, "a manifest names its application and installation folder");
  return script;
}

// An absolute path is returned unchanged. Otherwise trailing backslashes are trimmed from the
// folder before joining, so ("\Program Files\App\", "bin\a.exe") gives "\Program
// Files\App\bin\a.exe", and the folder "\" trims to empty and gives "\bin\a.exe".
std::string DevicePathIn(std::string_view installDir, std::string_view path) {
  if (!path.empty() && path.front() == '\\') return std::string(path);
  while (!installDir.empty() && installDir.back() == '\\') installDir.remove_suffix(1);
  return std::string(installDir) + "\\" + std::string(path);
}

}  // namespace standins
