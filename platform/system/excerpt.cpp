/*
 * Cuts outside text to a readable prefix for messages: CharacterPrefixLength counts characters by
 * UTF-8 lead and continuation bytes, Excerpt keeps that many bytes, masks control bytes and marks
 * a cut, and QuotedExcerpt wraps the result in quotes.
 */
#include "platform/system/excerpt.h"

namespace platform {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::size_t kMaxContinuationBytes = 3;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t CharacterPrefixLength(std::string_view text, std::size_t characters) {
  std::size_t counted = 0;
  std::size_t continuations = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Trace for "h", "é", "llo" with 2 characters: h counts 1, the lead byte of é counts 2, its
    // continuation byte adds none, and l would be the third, so 3 bytes are kept.
    if (IsContinuation(text[i]) && counted > 0 && continuations < kMaxContinuationBytes) {
      ++continuations;
    } else if (++counted > characters) {
      return i;
    } else {
      continuations = 0;
    }
  }
  return text.size();
}

std::string Excerpt(std::string_view text) {
  const std::size_t kept = CharacterPrefixLength(text, kExcerptCharacters);
  std::string shown;
  for (const char c : text.substr(0, kept)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte < kFirstPrintable || byte == kDelete) ? '?' : c;
  }
  if (kept < text.size()) shown += "...";
  return shown;
}

std::string QuotedExcerpt(std::string_view text) { return "\"" + Excerpt(text) + "\""; }

}  // namespace platform
