#pragma once
// Values of the uninstall log pass through the profile-string rules, which end a value at a
// line break, trim blanks at its ends and strip enclosing quotes. Escaping keeps every value
// intact: "%", control bytes, a blank at either end and a single quote that would pair with
// the last byte become "%" and two hex digits. Double quotes stay, for the quote markers.

#include <string>
#include <string_view>

namespace installer {

std::string EscapeLogValue(std::string_view value);
// Undoes EscapeLogValue; a "%" not followed by two hex digits stands for itself.
std::string UnescapeLogValue(std::string_view escaped);
// The quote marker's rule: at least two bytes, beginning and ending with a double quote.
bool IsQuotedText(std::string_view text);

}  // namespace installer
