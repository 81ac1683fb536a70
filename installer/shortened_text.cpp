#include "installer/shortened_text.h"

namespace installer {

std::string ShortenedAtWord(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  if (fits(text)) return text;
  constexpr const char* kEllipsis = "...";
  // Whole words first, the longest beginning that fits.
  for (std::size_t end = text.rfind(' '); end != std::string::npos && end > 0; end = text.rfind(' ', end - 1)) {
    std::size_t wordEnd = end;
    while (wordEnd > 0 && text[wordEnd - 1] == ' ') --wordEnd;
    if (wordEnd == 0) break;
    const std::string candidate = text.substr(0, wordEnd) + kEllipsis;
    if (fits(candidate)) return candidate;
    end = wordEnd;
  }
  // One word too long on its own: as many characters as fit, never splitting a UTF-8 sequence.
  for (std::size_t length = text.size(); length > 0; --length) {
    if ((static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) continue;
    const std::string candidate = text.substr(0, length) + kEllipsis;
    if (fits(candidate)) return candidate;
  }
  return kEllipsis;
}

}  // namespace installer
