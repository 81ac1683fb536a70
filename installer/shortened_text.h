#pragma once
// A name shortened at a word to fit where it is shown: the window caption before its close box,
// the prompt inside its box.

#include <functional>
#include <string>

namespace installer {

// `text` itself when `fits` holds for it; else its longest beginning that ends at a word and,
// followed by "...", fits; else as many characters as fit, followed by "...".
std::string ShortenedAtWord(const std::string& text, const std::function<bool(const std::string&)>& fits);

}  // namespace installer
