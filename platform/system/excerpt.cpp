#include "platform/system/excerpt.h"

namespace platform {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string Excerpt(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (StartsCharacter(c) && ++characters > kExcerptCharacters) {
      shown += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte < kFirstPrintable || byte == kDelete) ? '?' : c;
  }
  return shown;
}

std::string QuotedExcerpt(std::string_view text) { return "\"" + Excerpt(text) + "\""; }

}  // namespace platform
