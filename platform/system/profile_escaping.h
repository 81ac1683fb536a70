#pragma once
// Any text kept intact through the profile-string rules (profile_strings.h), which end a value at
// a line break, trim blanks at its ends and strip a pair of enclosing quotes. Escaped are "%"
// itself, control bytes and byte 127, a blank or tab at either end, and a single quote at the
// start of a value that also ends with one: each becomes "%" and two hex digits. Double quotes
// are left alone, so a writer can record separately that a value was quoted.

#include <string>
#include <string_view>

namespace platform {

std::string EscapeProfileValue(std::string_view value);
// Undoes EscapeProfileValue; a "%" not followed by two hex digits stands for itself.
std::string UnescapeProfileValue(std::string_view escaped);

}  // namespace platform
