/*
 * Converts between UTF-8 bytes and code points; decoding never fails but turns each bad lead byte,
 * truncated sequence or bad continuation into one U+FFFD, while encoding picks the one- to
 * four-byte form from the value.
 */
#include "platform/ui/utf8.h"

namespace ui {

namespace {
constexpr int kReplacementCharacter = 0xFFFD;
constexpr int kLargestCodePoint = 0x10FFFF;
}

std::vector<int> DecodeUtf8(std::string_view text) {
  std::vector<int> out;
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    // Length from the lead byte's high bits: 0xC3 gives 2, 0xE2 gives 3; a continuation byte
    // (10xxxxxx) or 0xF8 and above gives 0.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // 0x7F >> length keeps the lead byte's payload bits: 0x1F (5 bits) for two bytes, 0x0F for
    // three, 0x07 for four.
    int cp = length == 1 ? b : b & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : kReplacementCharacter);
    // On a bad continuation only the lead byte is consumed, so the next byte is examined again as
    // a possible lead.
    i += ok ? length : 1;
  }
  return out;
}

void AppendUtf8(std::string& out, int codePoint) {
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // Out-of-range input is replaced before the cast, so c is never larger than 0x10FFFF.
  const auto c = static_cast<unsigned>(codePoint < 0 || codePoint > kLargestCodePoint || surrogate
                                           ? kReplacementCharacter
                                           : codePoint);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace ui
