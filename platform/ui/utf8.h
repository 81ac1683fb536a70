#pragma once
// UTF-8 text to code points, for typed text (malformed bytes become U+FFFD), and back.
#include <string>
#include <string_view>
#include <vector>

namespace ui {

std::vector<int> DecodeUtf8(std::string_view text);

// Appends the code point as UTF-8; a surrogate or a number beyond U+10FFFF becomes U+FFFD.
void AppendUtf8(std::string& out, int codePoint);

}  // namespace ui
