/*
 * Folds only 'A' to 'Z' to lower case, leaving every other byte as it is, and builds equality and
 * a total ordering on the folded text.
 */
#include "platform/system/ascii_case.h"

#include <algorithm>

namespace platform {

char FoldAsciiCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldAsciiCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldAsciiCase(c);
  return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Comparing sizes first keeps std::equal from reading past the end of b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  const std::string fa = FoldAsciiCase(a), fb = FoldAsciiCase(b);
  // Equal folded forms fall back to exact bytes, so "A" sorts before "a" and the two never compare
  // equal.
  return fa != fb ? fa < fb : a < b;
}

}  // namespace platform
