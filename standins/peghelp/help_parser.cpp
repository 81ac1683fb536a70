#include "standins/peghelp/help_parser.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/utf8.h"

namespace help {

namespace {

constexpr int kReplacementCharacter = 0xFFFD;
constexpr int kLargestCodePoint = 0x10FFFF;
constexpr std::size_t kMaxEntityNameLength = 10;
constexpr std::size_t kMaxTitleBytes = 256;
// Deeper lists keep the indent of this level, so the text never runs off the screen.
constexpr int kMaxListDepth = 6;

struct NamedCharacter {
  std::string_view name;
  int code;
};

constexpr NamedCharacter kNamedCharacters[] = {
    {"amp", '&'},       {"lt", '<'},          {"gt", '>'},          {"quot", '"'},
    {"apos", '\''},     {"nbsp", 0xA0},       {"copy", 0xA9},       {"deg", 0xB0},
    {"plusmn", 0xB1},   {"middot", 0xB7},     {"frac12", 0xBD},     {"times", 0xD7},
    {"ndash", 0x2013},  {"mdash", 0x2014},    {"lsquo", 0x2018},    {"rsquo", 0x2019},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},    {"bull", 0x2022},     {"hellip", 0x2026},
    {"minus", 0x2212},
};

bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }
int LowerAscii(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
// Controls count as blanks: they have no glyph and must not glue words together.
bool IsBlank(int c) { return c == ' ' || c < 0x20 || c == 0x7F; }

using ui::AppendUtf8;

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n\f");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n\f") - first + 1);
}

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case

  std::string Attribute(std::string_view attributeName) const {
    for (const auto& [n, v] : attributes) {
      if (n == attributeName) return v;
    }
    return {};
  }
};

// Where the reading of a tag stands within it; with the position, all that decides how
// the rest of the tag is read.
enum TagState : std::uint8_t {
  kBetweenAttributes = 1 << 0,
  kInName = 1 << 1,
  kBeforeEquals = 1 << 2,
  kAfterEquals = 1 << 3,
  kInDoubleQuotes = 1 << 4,
  kInSingleQuotes = 1 << 5,
  kInUnquotedValue = 1 << 6,
};

// The places from which a tag is known never to close (it runs to the end of the text).
// A tag read later that comes to one of them is unclosed too, so a text of many unclosed
// tags costs one pass over it, not one pass for every '<'.
class UnclosedTagMemo {
 public:
  explicit UnclosedTagMemo(std::size_t textSize) : neverClosed_(textSize, 0) {}

  // False when a tag reaching position j in this state is known never to close.
  bool Enter(std::size_t j, TagState state) {
    if (neverClosed_[j] & state) return false;
    path_.emplace_back(static_cast<std::uint32_t>(j), state);
    return true;
  }
  // The tag being read closed: what it passed says nothing about tags to come.
  void Closed() { path_.clear(); }
  void NeverClosed() {
    for (const auto& [j, state] : path_) neverClosed_[j] |= state;
    path_.clear();
  }

 private:
  std::vector<std::uint8_t> neverClosed_;  // TagState bits, one entry per character
  std::vector<std::pair<std::uint32_t, TagState>> path_;  // of the tag being read (text below 4 GB)
};

struct OpenList {
  bool ordered = false;
  int count = 0;
};

class Parser {
 public:
  explicit Parser(std::vector<int> text) : text_(std::move(text)), unclosed_(text_.size()) {}

  HelpDocument Run(bool truncated) {
    std::size_t i = 0;
    while (i < text_.size()) {
      const int c = text_[i];
      if (c == '<') {
        if (Matches(i, "<!--")) {
          i = SkipPast(i + 4, "-->");
          continue;
        }
        if (i + 1 < text_.size() && (text_[i + 1] == '!' || text_[i + 1] == '?')) {
          i = SkipPast(i + 2, ">");
          continue;
        }
        Tag tag;
        if (const std::optional<std::size_t> end = ReadTag(i, tag)) {
          i = *end;
          HandleTag(tag);
          if (!tag.closing && (tag.name == "script" || tag.name == "style")) i = SkipRawText(i, tag.name);
          continue;
        }
      }
      if (c == '&') {
        i = ReadEntity(i);
        continue;
      }
      AddCharacter(c);
      ++i;
    }
    CloseBlock();
    document_.truncated = truncated;
    return std::move(document_);
  }

 private:
  bool Matches(std::size_t i, std::string_view ascii) const {
    if (i + ascii.size() > text_.size()) return false;
    for (std::size_t k = 0; k < ascii.size(); ++k) {
      if (LowerAscii(text_[i + k]) != ascii[k]) return false;
    }
    return true;
  }

  std::size_t SkipPast(std::size_t i, std::string_view end) const {
    for (; i < text_.size(); ++i) {
      if (Matches(i, end)) return i + end.size();
    }
    return text_.size();
  }

  // Script and style text is not shown: skip to the element's closing tag.
  std::size_t SkipRawText(std::size_t i, const std::string& name) const {
    const std::string closing = "</" + name;
    for (; i < text_.size(); ++i) {
      if (Matches(i, closing)) return i;
    }
    return text_.size();
  }

  // Reads the tag starting at the '<' at i; nullopt when what follows is no tag (a
  // lone '<' in the text, or a tag never closed), so the '<' is shown as text.
  std::optional<std::size_t> ReadTag(std::size_t i, Tag& tag) {
    const std::optional<std::size_t> end = ScanTag(i, tag);
    end ? unclosed_.Closed() : unclosed_.NeverClosed();
    return end;
  }

  std::optional<std::size_t> ScanTag(std::size_t i, Tag& tag) {
    std::size_t j = i + 1;
    if (j < text_.size() && text_[j] == '/') {
      tag.closing = true;
      ++j;
    }
    if (j >= text_.size() || !IsAsciiLetter(text_[j])) return std::nullopt;
    while (j < text_.size() && (IsAsciiLetter(text_[j]) || IsAsciiDigit(text_[j]))) {
      tag.name += static_cast<char>(LowerAscii(text_[j]));
      ++j;
    }
    while (j < text_.size()) {
      if (!unclosed_.Enter(j, kBetweenAttributes)) return std::nullopt;
      const int c = text_[j];
      if (c == '>') return j + 1;
      if (IsBlank(c) || c == '/') {
        ++j;
        continue;
      }
      std::string name;
      const std::size_t nameStart = j;
      while (j < text_.size() && !IsBlank(text_[j]) && text_[j] != '=' && text_[j] != '>' && text_[j] != '/') {
        if (j > nameStart && !unclosed_.Enter(j, kInName)) return std::nullopt;
        AppendUtf8(name, LowerAscii(text_[j]));
        ++j;
      }
      if (name.empty()) {  // a stray '=' before any name
        ++j;
        continue;
      }
      for (; j < text_.size() && IsBlank(text_[j]); ++j) {
        if (!unclosed_.Enter(j, kBeforeEquals)) return std::nullopt;
      }
      std::string value;
      if (j < text_.size() && text_[j] == '=') {
        ++j;
        for (; j < text_.size() && IsBlank(text_[j]); ++j) {
          if (!unclosed_.Enter(j, kAfterEquals)) return std::nullopt;
        }
        if (j < text_.size() && (text_[j] == '"' || text_[j] == '\'')) {
          const int quote = text_[j++];
          const TagState quoted = quote == '"' ? kInDoubleQuotes : kInSingleQuotes;
          while (j < text_.size() && text_[j] != quote) {
            if (!unclosed_.Enter(j, quoted)) return std::nullopt;
            j = ReadValueCharacter(j, value);
          }
          if (j >= text_.size()) return std::nullopt;
          ++j;
        } else {
          while (j < text_.size() && !IsBlank(text_[j]) && text_[j] != '>') {
            if (!unclosed_.Enter(j, kInUnquotedValue)) return std::nullopt;
            j = ReadValueCharacter(j, value);
          }
        }
      }
      tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    return std::nullopt;
  }

  std::size_t ReadValueCharacter(std::size_t j, std::string& value) const {
    if (text_[j] == '&') {
      const auto [code, end] = DecodeEntity(j);
      AppendUtf8(value, code);
      return end;
    }
    AppendUtf8(value, text_[j]);
    return j + 1;
  }

  // The character an entity at the '&' at i stands for, and the position after it. An
  // unknown or unterminated entity is the '&' itself.
  std::pair<int, std::size_t> DecodeEntity(std::size_t i) const {
    std::size_t j = i + 1;
    if (j < text_.size() && text_[j] == '#') {
      ++j;
      const bool hex = j < text_.size() && (text_[j] == 'x' || text_[j] == 'X');
      if (hex) ++j;
      long long code = 0;
      std::size_t digits = 0;
      for (; j < text_.size(); ++j, ++digits) {
        const int c = LowerAscii(text_[j]);
        int value = -1;
        if (IsAsciiDigit(c)) value = c - '0';
        else if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
        if (value < 0) break;
        code = std::min<long long>(code * (hex ? 16 : 10) + value, kLargestCodePoint + 1LL);
      }
      if (digits == 0 || j >= text_.size() || text_[j] != ';') return {'&', i + 1};
      const bool valid = code > 0 && code <= kLargestCodePoint && !(code >= 0xD800 && code <= 0xDFFF);
      return {valid ? static_cast<int>(code) : kReplacementCharacter, j + 1};
    }
    std::string name;
    while (j < text_.size() && name.size() <= kMaxEntityNameLength &&
           (IsAsciiLetter(text_[j]) || IsAsciiDigit(text_[j]))) {
      name += static_cast<char>(text_[j]);
      ++j;
    }
    if (j >= text_.size() || text_[j] != ';') return {'&', i + 1};
    for (const NamedCharacter& named : kNamedCharacters) {
      if (named.name == name) return {named.code, j + 1};
    }
    return {'&', i + 1};
  }

  std::size_t ReadEntity(std::size_t i) {
    const auto [code, end] = DecodeEntity(i);
    AddCharacter(code);
    return end;
  }

  void HandleTag(const Tag& tag) {
    const std::string& n = tag.name;
    const bool open = !tag.closing;
    if (n == "h1") {
      open ? OpenBlock(BlockKind::Heading1) : CloseBlock();
    } else if (n == "h2") {
      open ? OpenBlock(BlockKind::Heading2) : CloseBlock();
    } else if (n.size() == 2 && n[0] == 'h' && n[1] >= '3' && n[1] <= '6') {
      open ? OpenBlock(BlockKind::Heading3) : CloseBlock();
    } else if (n == "p" || n == "div" || n == "blockquote") {
      open ? OpenBlock(BlockKind::Paragraph) : CloseBlock();
    } else if (n == "li") {
      open ? OpenBlock(BlockKind::ListItem) : CloseBlock();
    } else if (n == "dt") {
      inDefinition_ = false;
      open ? OpenBlock(BlockKind::Term) : CloseBlock();
    } else if (n == "dd") {
      inDefinition_ = open;
      open ? OpenBlock(BlockKind::Definition) : CloseBlock();
    } else if (n == "ul" || n == "ol") {
      CloseBlock();
      if (open) lists_.push_back(OpenList{n == "ol", 0});
      else if (!lists_.empty()) lists_.pop_back();
    } else if (n == "dl") {
      inDefinition_ = false;
      CloseBlock();
    } else if (n == "hr") {
      CloseBlock();
      if (open) document_.blocks.push_back(HelpBlock{BlockKind::Rule, 0, 0, {}});
    } else if (n == "br") {
      AddLineBreak();
    } else if (n == "b" || n == "strong") {
      if (open) ++bold_;
      else if (bold_ > 0) --bold_;
    } else if (n == "a") {
      open ? OpenAnchor(tag) : void(link_ = -1);
    } else if (n == "title") {
      inTitle_ = open;
      titleSpace_ = false;
    }
  }

  void OpenAnchor(const Tag& tag) {
    std::string name = Trimmed(tag.Attribute("name"));
    if (name.empty()) name = Trimmed(tag.Attribute("id"));
    if (!name.empty()) document_.anchors.push_back(HelpAnchor{name, document_.blocks.size()});
    link_ = -1;
    const std::string target = Trimmed(tag.Attribute("href"));
    if (!target.empty()) {
      document_.links.push_back(target);
      link_ = static_cast<int>(document_.links.size()) - 1;
    }
  }

  // Lists inside an explanation are indented below its text.
  int ListDepth() const {
    return std::min(static_cast<int>(lists_.size()) + (inDefinition_ ? 1 : 0), kMaxListDepth);
  }

  void OpenBlock(BlockKind kind) {
    CloseBlock();
    HelpBlock block;
    block.kind = kind;
    if (kind == BlockKind::ListItem) {
      block.depth = std::max(1, ListDepth());
      if (!lists_.empty() && lists_.back().ordered) block.number = ++lists_.back().count;
    } else if (kind == BlockKind::Paragraph) {
      // Text inside a list or an explanation lines up with the text around it.
      block.depth = ListDepth();
    } else if (kind == BlockKind::Definition) {
      block.depth = std::min(static_cast<int>(lists_.size()) + 1, kMaxListDepth);
    }
    open_ = std::move(block);
  }

  // Inline styles and links end with their block; before any block they wait for one.
  void CloseBlock() {
    if (!open_) return;
    while (!open_->runs.empty()) {
      std::string& last = open_->runs.back().text;
      while (!last.empty() && last.back() == '\n') last.pop_back();
      if (!last.empty()) break;
      open_->runs.pop_back();
    }
    if (!open_->runs.empty()) document_.blocks.push_back(std::move(*open_));
    open_.reset();
    pendingSpace_ = false;
    bold_ = 0;
    link_ = -1;
  }

  bool BlockHasTextOnLine() const {
    return open_ && !open_->runs.empty() && open_->runs.back().text.back() != '\n';
  }

  void AddLineBreak() {
    if (!open_ || open_->runs.empty()) return;
    pendingSpace_ = false;
    Append('\n', bold_ > 0, link_);
  }

  void AddCharacter(int c) {
    if (inTitle_) {
      AddTitleCharacter(c);
      return;
    }
    if (IsBlank(c)) {
      // The space keeps the style of where it stands: a blank after a link's end is
      // not part of the link.
      if (!pendingSpace_) pendingSpaceStyle_ = {bold_ > 0, link_};
      pendingSpace_ = true;
      return;
    }
    if (!open_) OpenBlock(BlockKind::Paragraph);
    if (pendingSpace_ && BlockHasTextOnLine()) Append(' ', pendingSpaceStyle_.first, pendingSpaceStyle_.second);
    pendingSpace_ = false;
    Append(c, bold_ > 0, link_);
  }

  void AddTitleCharacter(int c) {
    std::string& title = document_.title;
    if (IsBlank(c)) {
      titleSpace_ = !title.empty();
      return;
    }
    if (title.size() >= kMaxTitleBytes) return;
    if (titleSpace_) title += ' ';
    titleSpace_ = false;
    AppendUtf8(title, c);
  }

  void Append(int c, bool bold, int link) {
    std::vector<TextRun>& runs = open_->runs;
    if (runs.empty() || runs.back().bold != bold || runs.back().link != link) runs.push_back(TextRun{{}, bold, link});
    AppendUtf8(runs.back().text, c);
  }

  std::vector<int> text_;
  UnclosedTagMemo unclosed_;
  HelpDocument document_;
  std::optional<HelpBlock> open_;
  std::vector<OpenList> lists_;
  bool pendingSpace_ = false;
  std::pair<bool, int> pendingSpaceStyle_{false, -1};  // bold, link
  int bold_ = 0;
  int link_ = -1;
  bool inDefinition_ = false;  // between <dd> and its end
  bool inTitle_ = false;
  bool titleSpace_ = false;
};

}  // namespace

HelpDocument ParseHelpText(std::string_view text) {
  const bool truncated = text.size() > kMaxHelpTextBytes;
  Parser parser(ui::DecodeUtf8(text.substr(0, kMaxHelpTextBytes)));
  return parser.Run(truncated);
}

}  // namespace help
