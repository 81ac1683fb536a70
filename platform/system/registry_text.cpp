/*
 * Converts between a RegistryTree and its line-based text form. FormatRegistryText writes a
 * header, a comment line and then each root's keys depth first, every key followed by its value
 * lines. ParseRegistryText reads the text back line by line, and a KeyChain tracks the key that
 * the following value lines belong to. Key lines set that chain from a full path, and subkey lines
 * set it from a level and a name. Quoted texts use %XX escapes, and a value given twice keeps the
 * last one and is reported in notes instead of failing.
 */
#include "platform/system/registry_text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <cstdio>

#include "platform/system/excerpt.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "noctaris-registry 1";
constexpr char kEscape = '%';
constexpr char kQuote = '"';
// Control bytes below this one, newline and tab among them, are escaped along with kDelete, so
// every value stays on one line; bytes from 0x80 up are written as they are.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::string_view kHexDigits = "0123456789abcdef";
// Longest key path written in full on a "key" line; keys below a longer one get "subkey" lines.
constexpr std::size_t kMaxFullKeyPathLength = 256;

// Any enumerator value outside the three cases gives an empty word.
std::string_view TypeWord(RegistryValueType type) {
  switch (type) {
    case RegistryValueType::String: return "string";
    case RegistryValueType::Binary: return "binary";
    case RegistryValueType::Dword: return "dword";
  }
  return "";
}

// For example, 0x3c is written as '3' then 'c'.
void AppendHexByte(std::string& out, unsigned char byte) {
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xf];
}

// For example, the text a"b%c is written as "a%22b%25c", and a tab becomes %09.
void AppendQuoted(std::string& out, std::string_view text) {
  out += kQuote;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == kEscape || c == kQuote || byte < kFirstPrintable || byte == kDelete) {
      out += kEscape;
      AppendHexByte(out, byte);
    } else {
      out += c;
    }
  }
  out += kQuote;
}

// For example, a dword 5 is written as `value "N" dword 0x00000005`, and the binary bytes {1, 255}
// as `value "B" binary 01 ff`. An empty binary value ends right after its type word.
void AppendValue(std::string& out, const RegistryValue& value) {
  out += "value ";
  AppendQuoted(out, value.name);
  out += ' ';
  out += TypeWord(TypeOf(value.data));
  if (const auto* text = std::get_if<std::string>(&value.data)) {
    out += ' ';
    AppendQuoted(out, *text);
  } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value.data)) {
    for (std::uint8_t byte : *bytes) {
      out += ' ';
      AppendHexByte(out, byte);
    }
  } else {
    // The widest output, " 0x" plus 8 hex digits plus the terminating NUL, is 12 bytes, so 16 is
    // enough.
    char number[16];
    std::snprintf(number, sizeof number, " 0x%08x", static_cast<unsigned>(std::get<std::uint32_t>(value.data)));
    out += number;
  }
  out += '\n';
}

void AppendKeyLine(std::string& out, std::string_view path) {
  out += "key ";
  AppendQuoted(out, path);
  out += '\n';
}

void AppendSubkeyLine(std::string& out, std::size_t level, std::string_view name) {
  out += "subkey ";
  out += std::to_string(level);
  out += ' ';
  AppendQuoted(out, name);
  out += '\n';
}

// One root and every key below it, depth first without recursion. A key whose parent's path
// is short gets the full-path "key" line every reader knows; below a long path, "subkey" lines
// name only the key and its level, so no parent path is written again for each of its children.
void AppendRoot(std::string& out, const RegistryKey& rootKey, std::string_view rootName) {
  struct Visit {
    const RegistryKey* key;
    std::map<std::string, RegistryKey, FoldedNameLess>::const_iterator next;
    std::size_t pathLength;  // of the key's full path; its own part is erased on leaving it
  };
  std::string path(rootName);
  // A root gets its own key line only when it has values. A root with neither values nor subkeys
  // writes nothing at all.
  if (!rootKey.values.empty()) AppendKeyLine(out, path);
  for (const RegistryValue& value : rootKey.values) AppendValue(out, value);
  std::vector<Visit> stack{{&rootKey, rootKey.subkeys.begin(), path.size()}};
  while (!stack.empty()) {
    Visit& parent = stack.back();
    if (parent.next == parent.key->subkeys.end()) {
      stack.pop_back();
      // The path is trimmed back to the new top's length only if that key's path was written in
      // full. Below a long path the string was never extended, so it already holds the long key's
      // full path.
      if (!stack.empty() && stack.back().pathLength <= kMaxFullKeyPathLength) path.resize(stack.back().pathLength);
      continue;
    }
    const RegistryKey& key = (parent.next++)->second;
    const bool parentPathShort = parent.pathLength <= kMaxFullKeyPathLength;
    if (parentPathShort) {
      path += '\\';
      path += key.name;
      // Every key gets a line even without values, so empty keys survive a save and a load.
      AppendKeyLine(out, path);
    } else {
      // The root sits at stack index 0, so the child of a key at level d is written with level d +
      // 1; for example, a key below a level-3 key gets "subkey 4".
      AppendSubkeyLine(out, stack.size(), key.name);
    }
    for (const RegistryValue& value : key.values) AppendValue(out, value);
    // The true length of the full path is tracked even when path is not extended: the parent's
    // length, plus the backslash, plus the name.
    const std::size_t pathLength = parentPathShort ? path.size() : parent.pathLength + 1 + key.name.size();
    stack.push_back({&key, key.subkeys.begin(), pathLength});
  }
}

// Both cases of hex digit are accepted, so hand-edited uppercase reads back; the writer emits
// lowercase only.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line's tokens; every failure carries the reason, the caller adds file and line.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) {}

  // Returns the run of text up to the next blank, or an empty view at the end of the line.
  std::string_view Word() {
    SkipBlanks();
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != ' ' && rest_[end] != '\t') ++end;
    std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  // The first unescaped quote ends the text, so a quote inside a text always arrives escaped, for
  // example %22.
  Result<std::string> Quoted() {
    SkipBlanks();
    if (rest_.empty() || rest_.front() != kQuote) return Problem("expected a text in double quotes");
    rest_.remove_prefix(1);
    std::string text;
    while (!rest_.empty() && rest_.front() != kQuote) {
      if (rest_.front() == kEscape) {
        // A backslash needs at least three remaining characters, the percent sign and two digits,
        // before it can be decoded.
        const int high = rest_.size() > 2 ? HexDigitValue(rest_[1]) : -1;
        const int low = rest_.size() > 2 ? HexDigitValue(rest_[2]) : -1;
        if (high < 0 || low < 0) return Problem("\"%\" must be followed by two hex digits");
        text += static_cast<char>(high * 16 + low);
        rest_.remove_prefix(3);
      } else {
        text += rest_.front();
        rest_.remove_prefix(1);
      }
    }
    // The line ran out before a closing quote was found.
    if (rest_.empty()) return Problem("missing closing double quote");
    rest_.remove_prefix(1);
    return text;
  }

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

  static Status Problem(std::string what) { return Status::Failure(StatusCode::Malformed, std::move(what)); }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

// For example, "0x1F" gives 31 and "42" gives 42. A lone "0x" is read as decimal and fails, and
// from_chars rejects signs, values above 0xffffffff and any trailing text.
Result<std::uint32_t> ParseDword(std::string_view word) {
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const std::string_view digits = hex ? word.substr(2) : word;
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return LineReader::Problem(QuotedExcerpt(word) + " is not a 32-bit number (0x and hex digits, or decimal)");
  return number;
}

// Binary data consumes words to the end of the line, so it must come last. Each word must be
// exactly two hex digits, and zero words give empty data.
Result<RegistryData> ParseData(LineReader& reader, std::string_view type) {
  if (type == "string") {
    Result<std::string> text = reader.Quoted();
    if (!text) return text.status;
    return RegistryData(std::move(*text));
  }
  if (type == "dword") {
    Result<std::uint32_t> number = ParseDword(reader.Word());
    if (!number) return number.status;
    return RegistryData(*number);
  }
  if (type == "binary") {
    std::vector<std::uint8_t> bytes;
    while (!reader.AtEnd()) {
      const std::string_view pair = reader.Word();
      const int high = pair.size() == 2 ? HexDigitValue(pair[0]) : -1;
      const int low = pair.size() == 2 ? HexDigitValue(pair[1]) : -1;
      if (high < 0 || low < 0) return LineReader::Problem(QuotedExcerpt(pair) + " is not a byte (two hex digits)");
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return RegistryData(std::move(bytes));
  }
  return LineReader::Problem("unknown value type " + QuotedExcerpt(type) + " (string, binary or dword)");
}

Status TooDeep() {
  return LineReader::Problem("the key lies more than " + std::to_string(kMaxRegistryKeyDepth) +
                             " levels below its root, deeper than a registry may hold");
}

// The keys from a root down to the key that value lines now belong to.
using KeyChain = std::vector<RegistryKey*>;

// key "ROOT\A\B": the chain becomes the root and every key on the path, made when missing.
Status ParseKeyLine(LineReader& reader, RegistryTree& tree, KeyChain& chain) {
  Result<std::string> path = reader.Quoted();
  if (!path) return path.status;
  // The text up to the first backslash names the root; a path with no backslash is the root
  // itself.
  const std::size_t split = path->find('\\');
  const std::optional<RegistryRoot> root = ParseRegistryRootName(std::string_view(*path).substr(0, split));
  if (!root) return LineReader::Problem("key path must start with a root key such as HKEY_LOCAL_MACHINE");
  const std::string_view below = split == std::string::npos ? std::string_view{} : std::string_view(*path).substr(split + 1);
  const std::optional<std::vector<std::string>> names = SplitKeyPath(below);
  if (!names) {
    // If the rejected path has at least kMaxRegistryKeyDepth backslashes below the root, it holds
    // more names than that depth allows, and it is reported as too deep rather than simply
    // invalid.
    if (static_cast<std::size_t>(std::count(below.begin(), below.end(), '\\')) >= kMaxRegistryKeyDepth) return TooDeep();
    return LineReader::Problem("invalid key path " + QuotedExcerpt(*path));
  }
  // The chain is rebuilt from the root. FindOrAddSubkey merges repeated key lines into one key
  // instead of making duplicates.
  chain.assign(1, &RootKey(tree, *root));
  for (const std::string& name : *names) chain.push_back(&FindOrAddSubkey(*chain.back(), name));
  return Status::Success();
}

// subkey LEVEL "NAME": the key NAME below the key at LEVEL - 1 of the chain (a root is level 0).
Status ParseSubkeyLine(LineReader& reader, KeyChain& chain) {
  const std::string_view word = reader.Word();
  std::size_t level = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || level == 0)
    return LineReader::Problem(QuotedExcerpt(word) + " is not a key level (1 or more)");
  // The depth check runs before the chain checks, so an overly deep level is reported as too deep.
  if (level > kMaxRegistryKeyDepth) return TooDeep();
  if (chain.empty()) return LineReader::Problem("a subkey line before any key line");
  // A level may equal the chain size, which puts the new key under the deepest key. With the chain
  // [root, A, B], "subkey 3" goes below B and "subkey 1" goes below the root.
  if (level > chain.size())
    return LineReader::Problem("subkey level " + std::to_string(level) + " has no key at level " +
                               std::to_string(level - 1) + " above it");
  Result<std::string> name = reader.Quoted();
  if (!name) return name.status;
  if (!SplitKeyPath(*name) || name->empty() || name->find('\\') != std::string::npos)
    return LineReader::Problem("invalid key name " + QuotedExcerpt(*name));
  // Resizing to the level keeps the keys at levels 0 to level - 1, so chain.back() becomes the
  // parent.
  chain.resize(level);
  chain.push_back(&FindOrAddSubkey(*chain.back(), *name));
  return Status::Success();
}

Status ParseValueLine(LineReader& reader, const KeyChain& chain, std::vector<std::string>& repeated) {
  if (chain.empty()) return LineReader::Problem("a value line before any key line");
  RegistryKey& key = *chain.back();
  Result<std::string> name = reader.Quoted();
  if (!name) return name.status;
  const std::string_view type = reader.Word();
  Result<RegistryData> data = ParseData(reader, type);
  if (!data) return data.status;
  if (!reader.AtEnd()) return LineReader::Problem("unexpected text after the value");
  // The duplicate is noted before PutValue replaces the value, which is what makes the last line
  // win.
  if (FindValue(key, *name)) repeated.push_back(*name);
  PutValue(key, *name, std::move(*data));
  return Status::Success();
}

}  // namespace

std::string FormatRegistryText(const RegistryTree& tree) {
  std::string out(kHeader);
  out += "\n# Noctaris registry. Texts in double quotes; %XX is a byte given in hex (%25 is \"%\").\n";
  // Roots are written in kRegistryRoots order, each one starting again from its own name.
  for (RegistryRoot root : kRegistryRoots) AppendRoot(out, RootKey(tree, root), RegistryRootName(root));
  return out;
}

Result<RegistryTree> ParseRegistryText(std::string_view text, const std::string& sourceName,
                                       std::vector<std::string>* notes) {
  // For example, five repeated values produce three notes that name their lines and one closing
  // note counting 2 more.
  constexpr std::size_t kRepeatsNamed = 3;  // further ones are only counted
  RegistryTree tree;
  KeyChain chain;
  std::vector<std::string> repeated;
  std::size_t repeatsCounted = 0;
  bool headerSeen = false;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // A line that ends in CRLF reads the same as one ending in LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    Status status;
    LineReader reader(line);
    // Blank and comment lines are skipped anywhere, even before the header. Once AtEnd is false,
    // find_first_not_of is sure to find a character.
    if (reader.AtEnd() || line[line.find_first_not_of(" \t")] == '#') continue;
    if (!headerSeen) {
      // The header line must match exactly, with no leading or trailing blanks.
      if (line != kHeader) status = LineReader::Problem("not a registry file: the first line must be \"" + std::string(kHeader) + "\"");
      headerSeen = true;
    } else if (const std::string_view word = reader.Word(); word == "key" || word == "subkey") {
      status = word == "key" ? ParseKeyLine(reader, tree, chain) : ParseSubkeyLine(reader, chain);
      if (status && !reader.AtEnd()) status = LineReader::Problem("unexpected text after the key");
    } else if (word == "value") {
      status = ParseValueLine(reader, chain, repeated);
      // repeated holds at most one name because it is cleared here after each value line. Without
      // notes, the counter is never incremented because of short-circuiting.
      if (status && !repeated.empty()) {
        if (notes && ++repeatsCounted <= kRepeatsNamed)
          notes->push_back(sourceName + " line " + std::to_string(lineNumber) + ": value " + QuotedExcerpt(repeated.back()) +
                           " appears twice in its key; the last one is kept");
        repeated.clear();
      }
    } else {
      status = LineReader::Problem("expected \"key\", \"subkey\" or \"value\" at the start of the line");
    }
    // Each failure is prefixed with the source name and the line number, and parsing stops at the
    // first one.
    if (!status)
      return Status::Failure(StatusCode::Malformed, sourceName + " line " + std::to_string(lineNumber) + ": " + status.message);
  }
  // Text that is empty, or holds only blank and comment lines, never shows a header and is
  // refused.
  if (!headerSeen)
    return Status::Failure(StatusCode::Malformed, sourceName + ": empty, not a registry file (no \"" + std::string(kHeader) + "\" line)");
  if (notes && repeatsCounted > kRepeatsNamed)
    notes->push_back(sourceName + ": " + std::to_string(repeatsCounted - kRepeatsNamed) +
                     " more values appear twice in their keys; the last of each is kept");
  return tree;
}

}  // namespace platform
