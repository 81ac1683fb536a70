#pragma once
// UTF-8 text to code points, for typed text (malformed bytes become U+FFFD).
#include <string_view>
#include <vector>

namespace ui {

std::vector<int> DecodeUtf8(std::string_view text);

}  // namespace ui
