#pragma once
// Reading integers typed by a user: optional spaces around, an optional sign, digits;
// anything else, or a value outside 32 bits, is not an integer.
#include <optional>
#include <string_view>

namespace ui {

std::optional<int> ParseInt(std::string_view text);

}  // namespace ui
