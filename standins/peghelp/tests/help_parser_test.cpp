// The help format: structure, anchors and links, entities, and bad markup.
#include "standins/peghelp/help_parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace help {
namespace {

// The text of a block with its runs joined; bold runs in [brackets], links in {braces}.
std::string Marked(const HelpBlock& block) {
  std::string out;
  for (const TextRun& run : block.runs) {
    // A run that is both a link and bold is marked only as a link, since the link test comes
    // first.
    if (run.link >= 0) out += "{" + run.text + "}";
    else if (run.bold) out += "[" + run.text + "]";
    else out += run.text;
  }
  return out;
}

std::string AllText(const HelpDocument& document) {
  std::string out;
  // The bar goes in only once out holds text, so a leading Rule block, whose marked text is empty,
  // leaves no bar before the next block.
  for (const HelpBlock& block : document.blocks) out += (out.empty() ? "" : "|") + Marked(block);
  return out;
}

// Headings deeper than the third fold into Heading3. Depth counts list nesting and puts a
// definition one level under its term. Number is 0 for bullet items and counts 1, 2, … in an
// ordered list. Runs of blanks and newlines collapse to one space, while <br> becomes a newline.
TEST(HelpParser, BuildsHeadingsParagraphsListsAndTerms) {
  const HelpDocument d = ParseHelpText(
      "<html><head><title> Noctaris\n Help </title></head><body>"
      "<h1>One</h1><h2>Two</h2><h3>Three</h3><h5>Five</h5>"
      "<p>A   paragraph\n with  <b>bold</b> words.</p>"
      "<ul><li>Bullet<ol><li>First</li><li>Second</li></ol></li><li>Back out</li></ul>"
      "<dl><dt>Open...</dt><dd>Opens a document.</dd><dt>Quick View</dt><dd>A submenu:<ul><li>North</li></ul></dd></dl>"
      "<hr><p>Line<br>break</p></body></html>");
  // The title's inner whitespace collapses and its ends are trimmed: " Noctaris\n Help " gives
  // "Noctaris Help".
  EXPECT_EQ(d.title, "Noctaris Help");
  struct Expected {
    BlockKind kind;
    int depth;
    int number;
    std::string text;
  };
  const std::vector<Expected> expected = {
      {BlockKind::Heading1, 0, 0, "One"},
      {BlockKind::Heading2, 0, 0, "Two"},
      {BlockKind::Heading3, 0, 0, "Three"},
      {BlockKind::Heading3, 0, 0, "Five"},
      {BlockKind::Paragraph, 0, 0, "A paragraph with [bold] words."},
      {BlockKind::ListItem, 1, 0, "Bullet"},
      {BlockKind::ListItem, 2, 1, "First"},
      {BlockKind::ListItem, 2, 2, "Second"},
      {BlockKind::ListItem, 1, 0, "Back out"},
      {BlockKind::Term, 0, 0, "Open..."},
      {BlockKind::Definition, 1, 0, "Opens a document."},
      {BlockKind::Term, 0, 0, "Quick View"},
      {BlockKind::Definition, 1, 0, "A submenu:"},
      {BlockKind::ListItem, 2, 0, "North"},
      {BlockKind::Rule, 0, 0, ""},
      {BlockKind::Paragraph, 0, 0, "Line\nbreak"},
  };
  // On a count mismatch the whole parsed text is printed, so the stray or missing block can be
  // seen.
  ASSERT_EQ(d.blocks.size(), expected.size()) << AllText(d);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.blocks[i].kind, expected[i].kind);
    EXPECT_EQ(d.blocks[i].depth, expected[i].depth);
    EXPECT_EQ(d.blocks[i].number, expected[i].number);
    EXPECT_EQ(Marked(d.blocks[i]), expected[i].text);
  }
  EXPECT_FALSE(d.truncated);
}

TEST(HelpParser, AnchorsNameTheBlockTheyStandBefore) {
  const HelpDocument d = ParseHelpText(
      "<h1><a name=\"Main_Contents\"></a>Contents</h1>"
      "<p>Intro</p><a name='Goto'></a><h2>Goto</h2>"
      "<h2 id=ignored><a id=\"Clock\">Clock</a></h2><p>Text</p><a name=\"End\">");
  // Five blocks: Contents, Intro, Goto, Clock, Text. The id on the h2 makes no anchor, leaving
  // four. An anchor after the last block takes index blocks.size(), here 5.
  ASSERT_EQ(d.blocks.size(), 5u);
  ASSERT_EQ(d.anchors.size(), 4u);
  EXPECT_EQ(FindAnchor(d, "Main_Contents")->block, 0u);
  EXPECT_EQ(FindAnchor(d, "Goto")->block, 2u);
  EXPECT_EQ(FindAnchor(d, "Clock")->block, 3u);
  EXPECT_EQ(FindAnchor(d, "End")->block, 5u);  // after the last block: the end
  EXPECT_EQ(FindAnchor(d, "goto")->name, "Goto");  // letter case is forgiven
  EXPECT_EQ(FindAnchor(d, "Nowhere"), nullptr);
}

TEST(HelpParser, LinksCarryTheirTargetAndOnlyTheirOwnText) {
  const HelpDocument d = ParseHelpText(
      "<p>See <a href=\"#Set_Location\">Set Location</a> and <A HREF=Other.htp#x>more</A>.</p>"
      "<p><a href=\"#open\">never closed<p>after");
  // Links are listed in the order met, with upper-case and unquoted href read the same as quoted
  // ones.
  ASSERT_EQ(d.links, (std::vector<std::string>{"#Set_Location", "Other.htp#x", "#open"}));
  ASSERT_EQ(d.blocks.size(), 3u);
  EXPECT_EQ(Marked(d.blocks[0]), "See {Set Location} and {more}.");
  // The runs are "See ", "Set Location", " and ", "more", "."; the links sit at indices 1 and 3.
  EXPECT_EQ(d.blocks[0].runs[1].link, 0);
  EXPECT_EQ(d.blocks[0].runs[3].link, 1);
  // A link left open ends with its block.
  EXPECT_EQ(Marked(d.blocks[1]), "{never closed}");
  // The paragraph that closed the link starts a new block whose text is plain.
  EXPECT_EQ(Marked(d.blocks[2]), "after");
}

TEST(HelpParser, DecodesEntities) {
  // Unknown names, a missing semicolon and empty numeric references stay as written. Zero,
  // surrogate and overflowing code points all give the same replacement sequence. A decoded
  // newline and tab fold into one space like other whitespace.
  const struct {
    std::string markup;
    std::string text;
  } cases[] = {
      {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;", "a & b <c> \"d\" '"},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"20&deg; &times; 3 &ndash; &mdash; &hellip; &bull;", "20\xC2\xB0 \xC3\x97 3 \xE2\x80\x93 \xE2\x80\x94 \xE2\x80\xA6 \xE2\x80\xA2"},
      {"&#x1F319;", "\xF0\x9F\x8C\x99"},
      {"no&nbsp;break", "no\xC2\xA0" "break"},
      {"&unknown; &amp &#; &#x; &", "&unknown; &amp &#; &#x; &"},
      {"&#0; &#xD800; &#99999999999999;", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
      {"a&#10;&#9;b", "a b"},
      {"&averyveryverylongname;", "&averyveryverylongname;"},
  };
  // Each case is wrapped in one paragraph, so exactly one block is expected.
  for (const auto& c : cases) {
    const HelpDocument d = ParseHelpText("<p>" + c.markup + "</p>");
    ASSERT_EQ(d.blocks.size(), 1u) << c.markup;
    EXPECT_EQ(Marked(d.blocks[0]), c.text) << c.markup;
  }
  // Entities are decoded inside attribute values too.
  EXPECT_EQ(ParseHelpText("<a href=\"#a&amp;b\">x</a>").links, std::vector<std::string>{"#a&b"});
}

TEST(HelpParser, BadMarkupKeepsTheTextAndNeverFails) {
  // Stray closing tags are dropped, and bold ends with its block. Script and style bodies vanish,
  // and an unended comment swallows the rest. Each bad UTF-8 byte is replaced. Control bytes count
  // as blanks: leading ones disappear and the one between words leaves a single space.
  const struct {
    std::string markup;
    std::string text;
  } cases[] = {
      {"<p>unclosed paragraph", "unclosed paragraph"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"<<<>>>", "<<<>>>"},
      {"</p></ul></li></b></a>text</h1>", "text"},
      {"<b>bold<p>plain</b></b>", "[bold]|plain"},
      {"<blink>unknown</blink> tags <font size=3>ignored</font>", "unknown tags ignored"},
      {"<script>var x = '<p>';</script><style>p{}</style>shown", "shown"},
      {"<!-- a <p>comment</p> -->after", "after"},
      {"<!-- never ends <p>lost", ""},
      {"<!DOCTYPE html><?xml x?>doc", "doc"},
      {"<p>tag <a href=\"never closed", "tag <a href=\"never closed"},
      {"<p attr=\"'>\" other=x / >quoted", "quoted"},
      {"<h1></h1><p>  </p><li></li>", ""},
      {"bad \xFF\xFE utf8 \xE2\x82", "bad \xEF\xBF\xBD\xEF\xBF\xBD utf8 \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"</ol></ul><li>stray item", "stray item"},
      {"\x01\x02text\x7F" "more", "text more"},
  };
  // AllText separates blocks with "|", so the split at a new paragraph shows in the expected text.
  for (const auto& c : cases) {
    EXPECT_EQ(AllText(ParseHelpText(c.markup)), c.text) << c.markup;
  }
}

// A tag that never closes is text, and so is every tag read into it; the tags after it
// that do close keep their meaning, whatever state the unclosed one ended in.
TEST(HelpParser, TagsThatNeverCloseAreTextAndTheClosedOnesAfterThemCount) {
  // A "<" inside an unfinished tag, outside quotes, is read as part of that tag up to the next ">"
  // not in quotes. So "<a b <a =c <a d= <b>" is one tag ending after the b, and in the last case
  // "bold" is plain because the <i> tag ends at the second <b>'s ">".
  const struct {
    std::string markup;
    std::string text;
  } cases[] = {
      {"<a <a <a ", "<a <a <a"},
      {"<a<a<a<a", "<a<a<a<a"},
      {"<a x=\">\" <a x=\">\" end", "<a x=\">\" <a x=\">\" end"},
      {"<a x=\"it's <b>bold</b> after", "<a x=\"it's [bold] after"},
      {"<a x='one <a y='two <b>bold</b>", "bold"},  // one tag: the second quote closes the first
      {"<a x='one <a y=\"two <b>bold</b>", "<a x='one <a y=\"two [bold]"},
      {"<a b<a c", "<a b<a c"},
      {"<a b <a =c <a d= <b>bold", "bold"},
      {"<a x=\"v\" <a y='w' <b z=>bold", "bold"},
      {"<i v=\"<b>\" <b>bold</b> and <a href=\"#x\">link</a>", "bold and {link}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllText(ParseHelpText(c.markup)), c.text) << c.markup;
  }
}

TEST(HelpParser, ReadsNoMoreThanTheLimit) {
  std::string text = "<p>start</p>";
  // Padding of exactly kMaxHelpTextBytes blanks puts the second paragraph past the limit; the
  // blanks themselves add no block.
  text += std::string(kMaxHelpTextBytes, ' ');
  text += "<p>beyond the limit</p>";
  const HelpDocument d = ParseHelpText(text);
  EXPECT_TRUE(d.truncated);
  // Text read before the limit is still parsed and kept.
  EXPECT_EQ(AllText(d), "start");
}

// Random markup soup: the parser must finish and hand back a consistent document.
TEST(HelpParser, SurvivesRandomMarkup) {
  const std::vector<std::string> pieces = {"<",  ">",   "</", "<a href=\"#x\">", "<a name=x>", "</a>", "<p>",
                                           "<li>", "<ul>", "</ul>", "<ol>", "&", "&#", "&#x", ";", "\"", "'",
                                           "=",  "<!--", "-->", "<b>", "<br>", "<script>", "\xC3", "\xFF", " ", "x",
                                           "<h1>", "<title>", "<dl><dt>", "<hr>"};
  // A fixed seed makes a failing soup reproducible; each round uses up to 199 pieces.
  std::mt19937 random(20261224);
  for (int round = 0; round < 300; ++round) {
    std::string soup;
    const int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) soup += pieces[random() % pieces.size()];
    const HelpDocument d = ParseHelpText(soup);
    // An anchor may equal blocks.size(), meaning the end of the document, hence at most rather
    // than below.
    for (const HelpAnchor& anchor : d.anchors) EXPECT_LE(anchor.block, d.blocks.size()) << soup;
    for (const HelpBlock& block : d.blocks) {
      for (const TextRun& run : block.runs) {
        // A run outside any link has link -1, so only the upper bound needs checking.
        EXPECT_LT(run.link, static_cast<int>(d.links.size())) << soup;
        EXPECT_FALSE(run.text.empty()) << soup;
      }
      // Rule blocks, and only they, have no runs.
      EXPECT_EQ(block.runs.empty(), block.kind == BlockKind::Rule) << soup;
    }
  }
}

}  // namespace
}  // namespace help
