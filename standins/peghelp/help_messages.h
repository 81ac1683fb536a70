#pragma once
// The pages the viewer shows in place of a topic it cannot show, written in the help
// format itself so they look like the rest of the help.
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace help {

// Text with the characters the help format gives a meaning written as entities.
std::string EscapeHelpText(std::string_view text);

std::string NoTopicPage();
std::string UnreadableFilePage(std::string_view file, platform::StatusCode problem);
std::string MissingAnchorPage(std::string_view file, std::string_view anchor);
std::string OutsideHelpPage(std::string_view target);

}  // namespace help
