#pragma once
// Outside input echoed in a message (a key name, an option's value, a token of a file) is shown
// as an excerpt: a readable length of it, so that a name of ten megabytes does not become a
// message of ten megabytes, with control characters made visible.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kExcerptCharacters = 80;

// At most kExcerptCharacters characters of `text` (UTF-8 characters are kept whole), followed by
// "..." when it was longer; control bytes (line breaks, tabs, NUL) show as "?".
std::string Excerpt(std::string_view text);

// The excerpt in double quotes.
std::string QuotedExcerpt(std::string_view text);

}  // namespace platform
