#include "platform/system/registry_text.h"

#include <charconv>
#include <cstdio>

#include "platform/system/excerpt.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "noctaris-registry 1";
constexpr char kEscape = '%';
constexpr char kQuote = '"';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string_view TypeWord(RegistryValueType type) {
  switch (type) {
    case RegistryValueType::String: return "string";
    case RegistryValueType::Binary: return "binary";
    case RegistryValueType::Dword: return "dword";
  }
  return "";
}

void AppendHexByte(std::string& out, unsigned char byte) {
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xf];
}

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
    char number[16];
    std::snprintf(number, sizeof number, " 0x%08x", static_cast<unsigned>(std::get<std::uint32_t>(value.data)));
    out += number;
  }
  out += '\n';
}

void AppendKey(std::string& out, const RegistryKey& key, const std::string& path, bool isRoot) {
  if (!isRoot || !key.values.empty()) {
    out += "key ";
    AppendQuoted(out, path);
    out += '\n';
    for (const RegistryValue& value : key.values) AppendValue(out, value);
  }
  for (const RegistryKey& subkey : key.subkeys) AppendKey(out, subkey, path + "\\" + subkey.name, false);
}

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

  std::string_view Word() {
    SkipBlanks();
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != ' ' && rest_[end] != '\t') ++end;
    std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  Result<std::string> Quoted() {
    SkipBlanks();
    if (rest_.empty() || rest_.front() != kQuote) return Problem("expected a text in double quotes");
    rest_.remove_prefix(1);
    std::string text;
    while (!rest_.empty() && rest_.front() != kQuote) {
      if (rest_.front() == kEscape) {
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

Result<std::uint32_t> ParseDword(std::string_view word) {
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const std::string_view digits = hex ? word.substr(2) : word;
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return LineReader::Problem(QuotedExcerpt(word) + " is not a 32-bit number (0x and hex digits, or decimal)");
  return number;
}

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

Result<RegistryKey*> ParseKeyLine(LineReader& reader, RegistryTree& tree) {
  Result<std::string> path = reader.Quoted();
  if (!path) return path.status;
  const std::size_t split = path->find('\\');
  const std::optional<RegistryRoot> root = ParseRegistryRootName(std::string_view(*path).substr(0, split));
  if (!root) return LineReader::Problem("key path must start with a root key such as HKEY_LOCAL_MACHINE");
  const std::optional<std::vector<std::string>> names =
      SplitKeyPath(split == std::string::npos ? std::string_view{} : std::string_view(*path).substr(split + 1));
  if (!names) return LineReader::Problem("invalid key path " + QuotedExcerpt(*path));
  RegistryKey* key = &RootKey(tree, *root);
  for (const std::string& name : *names) key = &FindOrAddSubkey(*key, name);
  return key;
}

Status ParseValueLine(LineReader& reader, RegistryKey* key) {
  if (key == nullptr) return LineReader::Problem("a value line before any key line");
  Result<std::string> name = reader.Quoted();
  if (!name) return name.status;
  if (FindValue(*key, *name)) return LineReader::Problem("value " + QuotedExcerpt(*name) + " appears twice in its key");
  const std::string_view type = reader.Word();
  Result<RegistryData> data = ParseData(reader, type);
  if (!data) return data.status;
  if (!reader.AtEnd()) return LineReader::Problem("unexpected text after the value");
  PutValue(*key, *name, std::move(*data));
  return Status::Success();
}

}  // namespace

std::string FormatRegistryText(const RegistryTree& tree) {
  std::string out(kHeader);
  out += "\n# Noctaris registry. Texts in double quotes; %XX is a byte given in hex (%25 is \"%\").\n";
  for (RegistryRoot root : kRegistryRoots)
    AppendKey(out, RootKey(tree, root), std::string(RegistryRootName(root)), true);
  return out;
}

Result<RegistryTree> ParseRegistryText(std::string_view text, const std::string& sourceName) {
  RegistryTree tree;
  RegistryKey* currentKey = nullptr;
  bool headerSeen = false;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    Status status;
    LineReader reader(line);
    if (reader.AtEnd() || line[line.find_first_not_of(" \t")] == '#') continue;
    if (!headerSeen) {
      if (line != kHeader) status = LineReader::Problem("not a registry file: the first line must be \"" + std::string(kHeader) + "\"");
      headerSeen = true;
    } else if (const std::string_view word = reader.Word(); word == "key") {
      Result<RegistryKey*> key = ParseKeyLine(reader, tree);
      status = key ? (reader.AtEnd() ? Status::Success() : LineReader::Problem("unexpected text after the key path"))
                   : key.status;
      if (key) currentKey = *key;
    } else if (word == "value") {
      status = ParseValueLine(reader, currentKey);
    } else {
      status = LineReader::Problem("expected \"key\" or \"value\" at the start of the line");
    }
    if (!status)
      return Status::Failure(StatusCode::Malformed, sourceName + " line " + std::to_string(lineNumber) + ": " + status.message);
  }
  if (!headerSeen)
    return Status::Failure(StatusCode::Malformed, sourceName + ": empty, not a registry file (no \"" + std::string(kHeader) + "\" line)");
  return tree;
}

}  // namespace platform
