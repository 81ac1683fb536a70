#include "platform/system/excerpt.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Excerpt, ShortTextsStandAsTheyAreLongOnesAreCut) {
  EXPECT_EQ(Excerpt("Software\\Velmora"), "Software\\Velmora");
  EXPECT_EQ(QuotedExcerpt("x"), "\"x\"");
  EXPECT_EQ(Excerpt(std::string(kExcerptCharacters, 'k')), std::string(kExcerptCharacters, 'k'));

  const std::string huge(10 * 1024 * 1024, 'k');
  EXPECT_EQ(Excerpt(huge), std::string(kExcerptCharacters, 'k') + "...");
}

TEST(Excerpt, CharactersAreKeptWholeAndControlBytesShown) {
  // "é" is two bytes: the cut falls between characters, never inside one.
  std::string accented;
  for (std::size_t i = 0; i < kExcerptCharacters + 5; ++i) accented += "\xc3\xa9";
  const std::string shown = Excerpt(accented);
  EXPECT_EQ(shown.size(), 2 * kExcerptCharacters + 3);
  EXPECT_EQ(shown.substr(shown.size() - 5), "\xc3\xa9...");

  EXPECT_EQ(Excerpt(std::string("a\nb\tc\0d\x7f", 8)), "a?b?c?d?");
}

// Found by fuzzing: bytes that only continue a character were never counted, so a run of them
// was echoed whole.
TEST(Excerpt, TextThatIsNotUtf8IsCutToo) {
  const std::string stray(10 * 1024, '\x85');
  EXPECT_LE(Excerpt(stray).size(), 4 * kExcerptCharacters + 3);
  EXPECT_LE(Excerpt("--set " + stray).size(), 4 * kExcerptCharacters + 3);
}

}  // namespace
}  // namespace platform
