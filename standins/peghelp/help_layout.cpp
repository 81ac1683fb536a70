/*
 * Positions a parsed document's text for a column width in one top-down pass. LayoutHelpDocument
 * walks the blocks, adds spacing between them and records each block's top. LayoutText streams a
 * block's words from ForEachWord into a LineBuilder, which wraps them and merges same-style pieces
 * into runs. On EndLine it gives every run of the line a shared top and baseline. Rules go into
 * their own list. AnchorTop, LinkAt and LinkBoxes then query the finished layout.
 */
#include "standins/peghelp/help_layout.h"

#include <algorithm>
#include <utility>

namespace help {

namespace {

// Blank space above and below each kind of block; between two blocks the larger wins.
struct Spacing {
  int before = 0;
  int after = 0;
};

Spacing SpacingOf(BlockKind kind) {
  switch (kind) {
    case BlockKind::Heading1: return {12, 6};
    case BlockKind::Heading2: return {12, 4};
    case BlockKind::Heading3: return {8, 2};
    case BlockKind::Paragraph: return {4, 6};
    case BlockKind::ListItem: return {0, 3};
    case BlockKind::Term: return {4, 1};
    case BlockKind::Definition: return {0, 5};
    case BlockKind::Rule: return {6, 6};
  }
  return {};
}

// The line under a main heading sits this far below its text.
constexpr int kHeadingRuleGapPx = 2;
// Space between a list marker and the item's text.
constexpr int kMarkerGapPx = 4;
constexpr std::string_view kBullet = "\xE2\x80\xA2";

bool IsHeading(BlockKind kind) {
  return kind == BlockKind::Heading1 || kind == BlockKind::Heading2 || kind == BlockKind::Heading3;
}

// Headings and terms take their block's face whatever the run's bold flag; other blocks switch to
// Bold only for bold runs.
RunFont FontOf(BlockKind kind, bool bold) {
  switch (kind) {
    case BlockKind::Heading1: return RunFont::Heading1;
    case BlockKind::Heading2: return RunFont::Heading2;
    case BlockKind::Heading3: return RunFont::Heading3;
    case BlockKind::Term: return RunFont::Bold;
    default: return bold ? RunFont::Bold : RunFont::Body;
  }
}

// A stretch of one font, ink and link inside a word; width stays 0 until the word is complete and
// measured.
struct Piece {
  std::string text;
  RunFont font = RunFont::Body;
  RunInk ink = RunInk::Text;
  int link = -1;
  int width = 0;
};

// Text between blanks; a line may only break before a word.
struct Word {
  std::vector<Piece> pieces;
  int width = 0;
  std::optional<Piece> space;  // the blank before the word, in its own style
  int breaksBefore = 0;        // forced line breaks before the word
};

// Byte count of a UTF-8 sequence from its lead byte; a stray continuation byte counts as 1, so
// malformed text still advances.
std::size_t Utf8Length(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// Hands each word of the block to `place` as soon as it is complete: a block may hold
// hundreds of thousands of words, which need not all be kept at once.
template <typename PlaceWord>
void ForEachWord(const HelpBlock& block, const HelpFonts& fonts, PlaceWord place) {
  Word word;
  std::optional<Piece> space;
  int breaks = 0;
  // Measures each piece once and sums the widths before handing the word over; an empty word, as
  // between two blanks, is dropped and leaves the pending space and breaks for the next word.
  auto finish = [&] {
    if (word.pieces.empty()) return;
    for (Piece& p : word.pieces) {
      p.width = fonts.TextWidth(p.font, p.text);
      word.width += p.width;
    }
    place(std::as_const(word));
    word = Word{};
  };
  for (const TextRun& run : block.runs) {
    const RunFont font = FontOf(block.kind, run.bold);
    const RunInk ink = run.link >= 0 ? RunInk::Link : IsHeading(block.kind) ? RunInk::Heading : RunInk::Text;
    for (char c : run.text) {
      if (c == ' ' || c == '\n') {
        finish();
        if (c == '\n') {
          ++breaks;
          // A forced break discards the blank before it, so a line never starts with a space.
          space.reset();
        } else {
          // A later blank replaces an earlier one, so a run of blanks yields one space, styled
          // like the last blank before the word.
          space = Piece{" ", font, ink, run.link, fonts.TextWidth(font, " ")};
        }
        continue;
      }
      if (word.pieces.empty()) {
        // The pending space and break count move onto the word at its first character and are
        // reset, so each belongs to exactly one word.
        word.space = std::exchange(space, std::nullopt);
        word.breaksBefore = std::exchange(breaks, 0);
      }
      // A new piece starts wherever font or link changes inside a word: "foo<b>bar</b>" is one
      // word of two pieces.
      if (word.pieces.empty() || word.pieces.back().font != font || word.pieces.back().link != run.link)
        word.pieces.push_back(Piece{{}, font, ink, run.link, 0});
      word.pieces.back().text += c;
    }
  }
  finish();
}

// Collects the runs of one line, then gives them their common line box.
class LineBuilder {
 public:
  LineBuilder(HelpLayout& layout, const HelpFonts& fonts, std::size_t block, RunFont blockFont, int left, int right,
              int top)
      : layout_(layout), fonts_(fonts), block_(block), blockFont_(blockFont), left_(left), right_(right), top_(top),
        x_(left) {}

  int X() const { return x_; }
  int Left() const { return left_; }
  int Right() const { return right_; }
  // Markers placed by PlaceAt leave the pen at the left edge, so a line holding only a marker
  // still counts as empty.
  bool Empty() const { return x_ == left_; }
  int Bottom() const { return top_; }

  // A piece at the pen position; neighbours of one style become one run.
  void Place(const Piece& piece) {
    // Merges only when the last run ends exactly at the pen, so a marker placed to the left of the
    // text is never joined to it.
    if (!line_.empty() && line_.back().x + line_.back().width == x_ && line_.back().font == piece.font &&
        line_.back().link == piece.link && line_.back().ink == piece.ink) {
      line_.back().text += piece.text;
      line_.back().width += piece.width;
    } else {
      PlaceAt(piece, x_);
    }
    x_ += piece.width;
  }

  // A piece outside the flow (a list marker), the pen unmoved.
  void PlaceAt(const Piece& piece, int x) {
    PlacedRun run;
    run.x = x;
    run.width = piece.width;
    run.text = piece.text;
    run.font = piece.font;
    run.ink = piece.ink;
    run.link = piece.link;
    run.block = block_;
    line_.push_back(std::move(run));
  }

  void EndLine() {
    // An empty line, such as the second of two forced breaks, still advances by the block font's
    // height.
    int height = fonts_.LineHeight(blockFont_);
    int ascent = fonts_.Ascent(blockFont_);
    if (!line_.empty()) {
      // Otherwise the tallest face sets the height and the largest ascent sets a shared baseline;
      // each run's textTop drops by the difference, so ascents 14 and 10 put the smaller text 4
      // pixels lower.
      height = ascent = 0;
      for (const PlacedRun& run : line_) {
        height = std::max(height, fonts_.LineHeight(run.font));
        ascent = std::max(ascent, fonts_.Ascent(run.font));
      }
    }
    for (PlacedRun& run : line_) {
      run.lineTop = top_;
      run.lineHeight = height;
      run.textTop = top_ + ascent - fonts_.Ascent(run.font);
      layout_.runs.push_back(std::move(run));
    }
    line_.clear();
    top_ += height;
    x_ = left_;
  }

 private:
  HelpLayout& layout_;
  const HelpFonts& fonts_;
  std::size_t block_;
  RunFont blockFont_;
  int left_;
  int right_;
  int top_;
  int x_;
  std::vector<PlacedRun> line_;
};

// A word wider than the whole line is cut between characters.
void PlaceLongWord(LineBuilder& line, const Word& word, const HelpFonts& fonts) {
  for (const Piece& piece : word.pieces) {
    for (std::size_t i = 0; i < piece.text.size();) {
      // Clamped to the bytes left, so a sequence cut short at the piece's end still moves i
      // exactly to the end.
      const std::size_t length = std::min(Utf8Length(piece.text[i]), piece.text.size() - i);
      // The character alone, never a copy of the whole piece: a word may be a megabyte long.
      Piece character{piece.text.substr(i, length), piece.font, piece.ink, piece.link, 0};
      character.width = fonts.TextWidth(piece.font, character.text);
      // Breaks before a character that would cross the right edge, but never on an empty line, so
      // each line takes at least one character even if it alone is too wide.
      if (!line.Empty() && line.X() + character.width > line.Right()) line.EndLine();
      line.Place(character);
      i += length;
    }
  }
}

void PlaceMarker(LineBuilder& line, const HelpBlock& block, const HelpFonts& fonts) {
  Piece marker;
  marker.text = block.number > 0 ? std::to_string(block.number) + "." : std::string(kBullet);
  marker.font = RunFont::Body;
  marker.width = fonts.TextWidth(marker.font, marker.text);
  // The marker sits in the indent, ending kMarkerGapPx before the text. At depth 1 the text starts
  // at 4 + 12 = 16, so a 6-pixel bullet lands at x 6. The clamp at 0 keeps a wide number from
  // going negative.
  line.PlaceAt(marker, std::max(0, line.Left() - kMarkerGapPx - marker.width));
}

int LayoutText(HelpLayout& layout, const HelpDocument& document, std::size_t index, const HelpFonts& fonts, int top) {
  const HelpBlock& block = document.blocks[index];
  const int left = kPageMarginPx + kIndentPx * block.depth;
  // At least one pixel wide, so a column narrower than its margins still lays text out and the
  // long-word test below stays meaningful.
  const int right = std::max(left + 1, layout.widthPx - kPageMarginPx);
  LineBuilder line(layout, fonts, index, FontOf(block.kind, false), left, right, top);
  if (block.kind == BlockKind::ListItem) PlaceMarker(line, block, fonts);
  ForEachWord(block, fonts, [&](const Word& word) {
    // Each forced break ends a line: "a<br><br>b" arrives as breaksBefore 2 on "b", leaving one
    // empty line between.
    for (int k = 0; k < word.breaksBefore; ++k) line.EndLine();
    // The blank before a word is dropped when the line is empty or the word wraps.
    int spaceWidth = word.space && !line.Empty() ? word.space->width : 0;
    if (!line.Empty() && line.X() + spaceWidth + word.width > right) {
      line.EndLine();
      spaceWidth = 0;
    }
    if (spaceWidth > 0) line.Place(*word.space);
    // A word wider than the whole column is cut by characters; any other word is placed whole,
    // having already wrapped above if needed.
    if (word.width > right - left) {
      PlaceLongWord(line, word, fonts);
    } else {
      for (const Piece& piece : word.pieces) line.Place(piece);
    }
  });
  // Ends the last line; a block whose runs hold no words still takes one line of its font's
  // height.
  line.EndLine();
  return line.Bottom();
}

}  // namespace

HelpLayout LayoutHelpDocument(const HelpDocument& document, int widthPx, const HelpFonts& fonts) {
  HelpLayout layout;
  layout.widthPx = widthPx;
  int y = kPageMarginPx;
  int spaceAfterPrevious = 0;
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const HelpBlock& block = document.blocks[i];
    const Spacing spacing = SpacingOf(block.kind);
    // Spacing collapses to the larger value: a Paragraph then a Heading2 gives max(6, 12) = 12,
    // not 18. The first block sits at the top margin with nothing added.
    if (i > 0) y += std::max(spaceAfterPrevious, spacing.before);
    layout.blockTops.push_back(y);
    spaceAfterPrevious = spacing.after;
    // A rule takes one pixel at the block's top and produces no runs.
    if (block.kind == BlockKind::Rule) {
      layout.rules.push_back(PlacedRule{y, kPageMarginPx, widthPx - kPageMarginPx});
      y += 1;
      continue;
    }
    y = LayoutText(layout, document, i, fonts, y);
    if (block.kind == BlockKind::Heading1) {
      layout.rules.push_back(PlacedRule{y + kHeadingRuleGapPx, kPageMarginPx, widthPx - kPageMarginPx});
      y += kHeadingRuleGapPx + 1;
    }
  }
  // The extra entry marks the end, so an anchor after the last block (block == blocks.size())
  // still has a top.
  layout.blockTops.push_back(y);
  layout.heightPx = y + kPageMarginPx;
  return layout;
}

std::optional<int> AnchorTop(const HelpLayout& layout, const HelpDocument& document, const std::string& name) {
  const HelpAnchor* anchor = FindAnchor(document, name);
  if (!anchor || layout.blockTops.empty()) return std::nullopt;
  // An anchor index past the recorded tops is clamped to the end entry.
  return layout.blockTops[std::min(anchor->block, layout.blockTops.size() - 1)];
}

int LinkAt(const HelpLayout& layout, gfx::Point point) {
  // Scans in reading order and returns the link index of the first link run whose line box holds
  // the point.
  for (const PlacedRun& run : layout.runs) {
    if (run.link >= 0 &&
        gfx::RectContains(gfx::Rect{run.x, run.lineTop, run.x + run.width, run.lineTop + run.lineHeight}, point))
      return run.link;
  }
  return -1;
}

std::vector<gfx::Rect> LinkBoxes(const HelpLayout& layout, int link) {
  std::vector<gfx::Rect> boxes;
  for (const PlacedRun& run : layout.runs) {
    // A negative link matches nothing, so asking for -1 gives no boxes instead of every plain run.
    if (link >= 0 && run.link == link)
      boxes.push_back(gfx::Rect{run.x, run.lineTop, run.x + run.width, run.lineTop + run.lineHeight});
  }
  return boxes;
}

}  // namespace help
