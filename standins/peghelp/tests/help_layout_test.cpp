// Laying help text out on the handheld's screen width.
#include "standins/peghelp/help_layout.h"

#include <gtest/gtest.h>

#include "standins/peghelp/help_parser.h"

namespace help {
namespace {

// The viewer's column: the 240-pixel screen less the scroll bar.
constexpr int kColumnPx = 227;

std::vector<std::string> LineTexts(const HelpLayout& layout) {
  std::vector<std::string> lines;
  int top = -1;
  for (const PlacedRun& run : layout.runs) {
    if (run.lineTop != top) lines.emplace_back();
    top = run.lineTop;
    lines.back() += run.text;
  }
  return lines;
}

TEST(HelpLayout, WrapsWordsWithinTheColumn) {
  HelpFonts fonts;
  const HelpDocument d = ParseHelpText(
      "<p>Tap the sky to centre it on the point you tapped; drag the stylus away from where you pressed to "
      "zoom in, or to the left to zoom out, and hold it still on a star to read its name.</p>"
      "<p>Averyveryveryverylongwordwithoutanyblanksthatcannotfitontooneline.</p>");
  const HelpLayout layout = LayoutHelpDocument(d, kColumnPx, fonts);
  for (const PlacedRun& run : layout.runs) {
    EXPECT_GE(run.x, kPageMarginPx) << run.text;
    EXPECT_LE(run.x + run.width, kColumnPx - kPageMarginPx) << run.text;
    EXPECT_EQ(run.width, fonts.TextWidth(run.font, run.text)) << run.text;
  }
  const std::vector<std::string> lines = LineTexts(layout);
  ASSERT_GE(lines.size(), 5u);
  // Lines break between words: no line starts or ends with a blank, and the words read on.
  std::string joined;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(lines[i].front(), ' ');
    EXPECT_NE(lines[i].back(), ' ');
    joined += (i ? " " : "") + lines[i];
  }
  EXPECT_EQ(joined.rfind("Tap the sky to centre it", 0), 0u);
  // Each line takes as many words as fit: the next word would not have.
  EXPECT_GT(fonts.TextWidth(RunFont::Body, lines[0] + " " + lines[1].substr(0, lines[1].find(' '))),
            kColumnPx - 2 * kPageMarginPx);
  // The long word is cut where the column ends and continues on the next line.
  const std::string word = "Averyveryveryverylongwordwithoutanyblanksthatcannotfitontooneline.";
  std::string rejoined;
  for (std::size_t i = lines.size() - 2; i < lines.size(); ++i) rejoined += lines[i];
  EXPECT_EQ(rejoined, word);
}

TEST(HelpLayout, HeadingsAreLargerAndListsIndented) {
  HelpFonts fonts;
  const HelpDocument d = ParseHelpText(
      "<h1>Title</h1><h2>Section</h2><p>Body</p><ul><li>Item<ul><li>Inner</li></ul></li></ul><ol><li>Step</li></ol>");
  const HelpLayout layout = LayoutHelpDocument(d, kColumnPx, fonts);
  ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"Title", "Section", "Body", "\xE2\x80\xA2" "Item",
                                                         "\xE2\x80\xA2" "Inner", "1.Step"}));
  auto run = [&](std::string_view text) {
    for (const PlacedRun& r : layout.runs) {
      if (r.text == text) return r;
    }
    ADD_FAILURE() << "no run " << text;
    return PlacedRun{};
  };
  EXPECT_EQ(run("Title").font, RunFont::Heading1);
  EXPECT_EQ(run("Title").ink, RunInk::Heading);
  EXPECT_GT(run("Title").lineHeight, run("Section").lineHeight);
  EXPECT_GE(run("Section").lineHeight, run("Body").lineHeight);
  EXPECT_EQ(run("Body").x, kPageMarginPx);
  EXPECT_EQ(run("Item").x, kPageMarginPx + kIndentPx);
  EXPECT_EQ(run("Inner").x, kPageMarginPx + 2 * kIndentPx);
  EXPECT_LT(run("1.").x + run("1.").width, run("Step").x);
  EXPECT_EQ(layout.rules.size(), 1u);  // under the main heading
  // Blocks follow one another down the page, each below the last.
  for (std::size_t i = 1; i < layout.blockTops.size(); ++i) EXPECT_GT(layout.blockTops[i], layout.blockTops[i - 1]);
  EXPECT_EQ(layout.heightPx, layout.blockTops.back() + kPageMarginPx);
}

TEST(HelpLayout, AnchorsAndLinksHaveTheirPlaces) {
  HelpFonts fonts;
  const HelpDocument d = ParseHelpText(
      "<h1><a name=\"Top\"></a>Help</h1>"
      "<p>Read about <a href=\"#Clock\">starting and stopping the clock of the sky</a> below.</p>"
      "<p>Filler text that takes a line or two of the page before the section.</p>"
      "<h2><a name=\"Clock\">The clock</a></h2><p>Ticks.</p>");
  const HelpLayout layout = LayoutHelpDocument(d, kColumnPx, fonts);
  EXPECT_EQ(AnchorTop(layout, d, "Top"), kPageMarginPx);
  const std::optional<int> clock = AnchorTop(layout, d, "Clock");
  ASSERT_TRUE(clock);
  int headingTop = -1;
  for (const PlacedRun& run : layout.runs) {
    if (run.text == "The clock") headingTop = run.lineTop;
  }
  EXPECT_EQ(*clock, headingTop);
  EXPECT_FALSE(AnchorTop(layout, d, "Nowhere"));

  // The link wraps onto a second line: two boxes, both of which hit it.
  const std::vector<gfx::Rect> boxes = LinkBoxes(layout, 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_GT(boxes[1].top, boxes[0].top);
  for (const gfx::Rect& box : boxes) {
    EXPECT_EQ(LinkAt(layout, gfx::Point{box.left + 1, box.top + 1}), 0);
    EXPECT_EQ(LinkAt(layout, gfx::Point{box.right - 1, box.bottom - 1}), 0);
  }
  EXPECT_EQ(LinkAt(layout, gfx::Point{boxes[1].right + 2, boxes[1].top + 1}), -1);  // " below."
  EXPECT_EQ(LinkAt(layout, gfx::Point{kPageMarginPx + 1, *clock + 1}), -1);        // the heading
}

}  // namespace
}  // namespace help
