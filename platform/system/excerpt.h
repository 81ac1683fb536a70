#pragma once
// Outside input echoed in a message (a key name, an option's value, a token of a file) is shown
// as an excerpt: a readable length of it, so that a name of ten megabytes does not become a
// message of ten megabytes, with control characters made visible.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kExcerptCharacters = 80;

// At most kExcerptCharacters characters of `text` (see CharacterPrefixLength), followed by
// "..." when it was longer; control bytes (line breaks, tabs, NUL) show as "?".
std::string Excerpt(std::string_view text);

// Bytes of the first `characters` characters of `text`. A character is a byte and at most three
// continuation bytes after it; a further continuation byte (text that is not UTF-8) counts as a
// character of its own, so the prefix never holds more than four bytes a character.
std::size_t CharacterPrefixLength(std::string_view text, std::size_t characters);

// The excerpt in double quotes.
std::string QuotedExcerpt(std::string_view text);

}  // namespace platform
