#pragma once
// Case-insensitive comparison of names, as the device and the desktop compare file, key and
// value names. Only ASCII letters fold; other bytes (UTF-8 sequences) must match exactly.

#include <string>
#include <string_view>

namespace platform {

char FoldAsciiCase(char c);
std::string FoldAsciiCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Ordering used for listings: by folded bytes, then by exact bytes so the order is total.
bool LessIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
