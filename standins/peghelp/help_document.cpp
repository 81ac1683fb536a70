/*
 * FindAnchor makes two passes over the anchors, so an exact name anywhere beats an earlier match
 * that differs only in case; within a pass the first anchor wins.
 */
#include "standins/peghelp/help_document.h"

#include "platform/system/ascii_case.h"

namespace help {

const HelpAnchor* FindAnchor(const HelpDocument& document, const std::string& name) {
  for (const HelpAnchor& anchor : document.anchors) {
    if (anchor.name == name) return &anchor;
  }
  for (const HelpAnchor& anchor : document.anchors) {
    if (platform::EqualsIgnoringCase(anchor.name, name)) return &anchor;
  }
  return nullptr;
}

}  // namespace help
