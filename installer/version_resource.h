#pragma once
// The installer's version resource: the strings a desktop program carries about itself,
// queried by their paths ("\StringFileInfo\040904B0\ProductName"), and the About dialog's
// version text built from them.

#include <optional>
#include <string>
#include <string_view>

namespace installer {

std::optional<std::string> QueryVersionValue(std::string_view path);

// Product name (with its version), copyright and comments, each line ended by CR LF except
// the last; the fixed text of the string table when the resource has none of them.
std::string VersionText();

}  // namespace installer
