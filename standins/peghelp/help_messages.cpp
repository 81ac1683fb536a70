/*
 * Builds the fallback pages as help-format markup: a shared title, an h2 heading and paragraphs.
 * Any caller text (file names, anchors, targets) passes through EscapeHelpText first. Text
 * containing '<' or '&' therefore shows as written instead of opening a tag or entity.
 */
#include "standins/peghelp/help_messages.h"

namespace help {

namespace {

constexpr std::string_view kMessageTitle = "Help";

// Every page gets the same title from kMessageTitle; only the heading and body differ.
std::string Page(std::string_view heading, const std::string& body) {
  return "<title>" + std::string(kMessageTitle) + "</title><h2>" + std::string(heading) + "</h2>" + body;
}

// The curly-quote entities are ones the help parser's named-character table decodes.
std::string Quoted(std::string_view text) { return "&ldquo;" + EscapeHelpText(text) + "&rdquo;"; }

}  // namespace

// Works byte by byte; multi-byte UTF-8 sequences pass through unchanged, since none of their bytes
// is one of the five ASCII characters replaced.
std::string EscapeHelpText(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string NoTopicPage() {
  return Page("No help topic",
              "<p>The help viewer was started without a help file to show.</p>"
              "<p>Programs open their help from their <b>Help</b> command.</p>");
}

std::string UnreadableFilePage(std::string_view file, platform::StatusCode problem) {
  switch (problem) {
    case platform::StatusCode::NotFound:
      return Page("Help file not found",
                  "<p>The help file " + Quoted(file) + " is not on this device.</p>"
                  "<p>Help files are kept in the <b>\\Windows</b> folder. Installing the program "
                  "again puts its help back.</p>");
    case platform::StatusCode::TooLarge:
      return Page("Help file too large",
                  "<p>The help file " + Quoted(file) + " is larger than the help viewer can show.</p>");
    case platform::StatusCode::InvalidPath:
      return Page("Not a help file name",
                  "<p>" + Quoted(file) + " is not a name a help file can have on this device.</p>");
    // Every status not named above gets the generic "cannot be read" page.
    default:
      return Page("Help file cannot be read",
                  "<p>The help file " + Quoted(file) + " exists but cannot be read.</p>");
  }
}

std::string MissingAnchorPage(std::string_view file, std::string_view anchor) {
  // The link back uses the file name alone as its href, with no '#', so ResolveHelpTarget gives an
  // empty anchor and the file opens at its top.
  return Page("Topic not found",
              "<p>The help file " + Quoted(file) + " has no topic named " + Quoted(anchor) + ".</p>"
              "<p><a href=\"" + EscapeHelpText(file) + "\">Show the beginning of " + EscapeHelpText(file) +
                  "</a></p>");
}

std::string OutsideHelpPage(std::string_view target) {
  return Page("Link outside the help",
              "<p>This link leads to " + Quoted(target) +
                  ", which is not a help file. The help viewer shows help files only.</p>");
}

}  // namespace help
