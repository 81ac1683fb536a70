#pragma once
// A help document as the viewer shows it: blocks of styled text, the anchors that
// name places in it and the links that lead to them. Built by ParseHelpText.
#include <cstddef>
#include <string>
#include <vector>

namespace help {

enum class BlockKind {
  Heading1,
  Heading2,
  Heading3,
  Paragraph,
  ListItem,
  Term,        // a defined term: bold, on a line of its own
  Definition,  // the text that explains the term above, indented
  Rule,        // a horizontal line between sections
};

struct TextRun {
  std::string text;  // UTF-8; blanks collapsed to one space; '\n' is a forced line break
  bool bold = false;
  int link = -1;  // index into HelpDocument::links; -1 for plain text
};

struct HelpBlock {
  BlockKind kind = BlockKind::Paragraph;
  int depth = 0;   // list items: nesting level from 1; 0 otherwise
  int number = 0;  // items of a numbered list: 1, 2, ...; 0 for a bulleted item
  std::vector<TextRun> runs;
};

// A named place: the block it stands before (blocks.size() for the very end).
struct HelpAnchor {
  std::string name;
  std::size_t block = 0;
};

struct HelpDocument {
  std::string title;
  std::vector<HelpBlock> blocks;
  std::vector<HelpAnchor> anchors;
  std::vector<std::string> links;  // the target of each link, as written ("#Goto", "Other.htp#x")
  bool truncated = false;          // the text was longer than the parser reads
};

// The anchor with this name: an exact match first, else one that differs only in
// letter case; nullptr when there is none.
const HelpAnchor* FindAnchor(const HelpDocument& document, const std::string& name);

}  // namespace help
