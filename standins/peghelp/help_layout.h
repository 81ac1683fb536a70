#pragma once
// Lays a help document out for a column of a given width: words wrapped to the
// width, headings in their larger faces, list items indented behind their bullets.
// Positions are document pixels: x from the column's left edge, y from the top.
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/geometry.h"
#include "standins/peghelp/help_document.h"
#include "standins/peghelp/help_fonts.h"

namespace help {

enum class RunInk { Text, Heading, Link };

struct PlacedRun {
  int x = 0;
  int width = 0;
  int lineTop = 0;     // the line box the run sits in (hit testing, highlights)
  int lineHeight = 0;
  int textTop = 0;     // where the text's cell starts, so runs of one line share a baseline
  std::string text;
  RunFont font = RunFont::Body;
  RunInk ink = RunInk::Text;
  int link = -1;
  std::size_t block = 0;  // the document block the run belongs to
};

struct PlacedRule {
  int y = 0;
  int left = 0;
  int right = 0;
};

struct HelpLayout {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<PlacedRun> runs;  // in reading order
  std::vector<PlacedRule> rules;
  std::vector<int> blockTops;  // top of each block's first line; one more entry: the end
};

// The page's inner margin, kept on every side of the text.
inline constexpr int kPageMarginPx = 4;
// How far each level of a list is indented.
inline constexpr int kIndentPx = 12;

HelpLayout LayoutHelpDocument(const HelpDocument& document, int widthPx, const HelpFonts& fonts);

// Where an anchor's block begins; nullopt when the document has no such anchor.
std::optional<int> AnchorTop(const HelpLayout& layout, const HelpDocument& document, const std::string& name);

// The link under a document point, or -1.
int LinkAt(const HelpLayout& layout, gfx::Point point);

// The boxes a link's text covers (one per piece of a line).
std::vector<gfx::Rect> LinkBoxes(const HelpLayout& layout, int link);

}  // namespace help
