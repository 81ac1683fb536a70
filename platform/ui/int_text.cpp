/*
 * Trims spaces on both ends and leaves the digits and any minus sign to std::from_chars, which
 * also rejects values outside int.
 */
#include "platform/ui/int_text.h"

#include <charconv>
#include <string>

namespace ui {

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes no '+', so one leading '+' is dropped here, and "+-5" is refused rather than
  // read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace ui
