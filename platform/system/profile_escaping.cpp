/*
 * Escaping writes each byte that needs it as "%" and two upper-case hex digits and copies every
 * other byte as it is; unescaping turns any "%" followed by two hex digits of either case back
 * into its byte.
 */
#include "platform/system/profile_escaping.h"

namespace platform {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool NeedsEscape(std::string_view value, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(value[i]);
  if (c == '%' || c < 0x20 || c == 0x7F) return true;
  // Blanks count only at the first or last byte; a one-byte value is both.
  const bool atEnd = i == 0 || i + 1 == value.size();
  if (atEnd && (c == ' ' || c == '\t')) return true;
  return i == 0 && c == '\'' && value.size() >= 2 && value.back() == '\'';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapeProfileValue(std::string_view value) {
  std::string escaped;
  escaped.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!NeedsEscape(value, i)) {
      escaped += value[i];
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(value[i]);
    escaped += '%';
    // Byte 0x0A gives "%0A": the high nibble is 0 and the low nibble is 10.
    escaped += kHexDigits[c >> 4];
    escaped += kHexDigits[c & 0xF];
  }
  return escaped;
}

std::string UnescapeProfileValue(std::string_view escaped) {
  std::string value;
  value.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // The bound i + 2 < size lets a trailing "%4" pass through as text, as does "%zz".
    if (escaped[i] == '%' && i + 2 < escaped.size() && HexValue(escaped[i + 1]) >= 0 && HexValue(escaped[i + 2]) >= 0) {
      value += static_cast<char>(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2]));
      i += 2;
    } else {
      value += escaped[i];
    }
  }
  return value;
}

}  // namespace platform
