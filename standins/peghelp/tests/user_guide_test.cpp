// The user guide shipped with Noctaris (resources/handheld/help/NX2000.htp): it opens at
// its contents, every link leads to a topic in it, and the contents reach every topic.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/system/tests/temp_folder.h"
#include "standins/peghelp/help_layout.h"
#include "standins/peghelp/help_location.h"
#include "standins/peghelp/help_parser.h"

namespace help {
namespace {

constexpr std::string_view kGuideName = "NX2000.htp";

class UserGuide : public ::testing::Test {
 protected:
  UserGuide()
      : text_(platform::testing::ReadHostText(NOCTARIS_USER_GUIDE)),
        guide_(ParseHelpText(text_)) {}
  std::string text_;
  HelpDocument guide_;
};

TEST_F(UserGuide, OpensAtItsContents) {
  ASSERT_FALSE(text_.empty());
  EXPECT_FALSE(guide_.truncated);
  EXPECT_EQ(guide_.title, "Noctaris Help");
  const HelpAnchor* contents = FindAnchor(guide_, "Main_Contents");
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->block, 0u);
  EXPECT_EQ(guide_.blocks[0].kind, BlockKind::Heading1);
}

TEST_F(UserGuide, EveryLinkLeadsToATopicOfTheGuide) {
  ASSERT_GT(guide_.links.size(), 40u);
  for (const std::string& link : guide_.links) {
    SCOPED_TRACE(link);
    EXPECT_FALSE(IsOutsideHelp(link));
    const HelpLocation target = ResolveHelpTarget(link, kGuideName);
    EXPECT_EQ(target.file, kGuideName);
    // Exact names: the viewer forgives letter case, other viewers may not.
    const bool found = std::any_of(guide_.anchors.begin(), guide_.anchors.end(),
                                   [&](const HelpAnchor& a) { return a.name == target.anchor; });
    EXPECT_TRUE(found);
  }
  std::set<std::string> names;
  for (const HelpAnchor& anchor : guide_.anchors) EXPECT_TRUE(names.insert(anchor.name).second) << anchor.name;
}

TEST_F(UserGuide, TheContentsReachEveryTopicAndEverySectionHasOne) {
  // The contents: the links before the first section heading.
  std::set<std::string> listed;
  for (const HelpBlock& block : guide_.blocks) {
    if (block.kind == BlockKind::Heading2) break;
    for (const TextRun& run : block.runs) {
      if (run.link >= 0) listed.insert(ResolveHelpTarget(guide_.links[run.link], kGuideName).anchor);
    }
  }
  for (const HelpAnchor& anchor : guide_.anchors) {
    EXPECT_TRUE(anchor.name == "Main_Contents" || listed.count(anchor.name)) << anchor.name;
  }
  for (std::size_t i = 0; i < guide_.blocks.size(); ++i) {
    const BlockKind kind = guide_.blocks[i].kind;
    if (kind != BlockKind::Heading2 && kind != BlockKind::Heading3) continue;
    const bool named = std::any_of(guide_.anchors.begin(), guide_.anchors.end(),
                                   [&](const HelpAnchor& a) { return a.block == i; });
    EXPECT_TRUE(named) << guide_.blocks[i].runs.front().text;
  }
}

TEST_F(UserGuide, UsesOnlyWhatTheViewerShows) {
  // Entities the parser does not know stay as text: there must be none.
  for (const HelpBlock& block : guide_.blocks) {
    for (const TextRun& run : block.runs) {
      const std::size_t amp = run.text.find('&');
      if (amp == std::string::npos) continue;
      const std::size_t semicolon = run.text.find(';', amp);
      EXPECT_TRUE(semicolon == std::string::npos || run.text.find(' ', amp) < semicolon) << run.text;
    }
  }
  HelpFonts fonts;
  const HelpLayout layout = LayoutHelpDocument(guide_, 227, fonts);
  for (const PlacedRun& run : layout.runs) EXPECT_LE(run.x + run.width, 227 - kPageMarginPx) << run.text;
}

}  // namespace
}  // namespace help
