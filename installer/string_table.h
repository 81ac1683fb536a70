#pragma once
// The installer's string table: every message, caption and fixed text by its number, and the
// "%s"/"%d" formatting the messages are filled in with.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace installer {

// The text of a string-table entry; empty for a number the table does not hold.
std::string_view InstallerString(int id);

using FormatArgument = std::variant<std::string_view, std::int64_t>;

// Fills "%s" and "%d" of `format` with the arguments in order ("%%" is a percent sign). A
// placeholder without an argument is left as it stands, so a short call shows the mistake.
std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments);
std::string FormatString(int id, const std::vector<FormatArgument>& arguments);

}  // namespace installer
