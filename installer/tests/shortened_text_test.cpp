// Shortening a name at a word to fit: here "fits" is a number of bytes.
#include "installer/shortened_text.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(ShortenedAtWord, KeepsWholeWordsAndMarksTheCut) {
  struct Case {
    const char* text;
    std::size_t fits;  // bytes
    const char* shortened;
  };
  const Case cases[] = {
      {"NoctarisPro", 20, "NoctarisPro"},
      {"NoctarisPro Deluxe Edition", 26, "NoctarisPro Deluxe Edition"},
      {"NoctarisPro Deluxe Edition", 25, "NoctarisPro Deluxe..."},
      {"NoctarisPro Deluxe Edition", 21, "NoctarisPro Deluxe..."},
      {"NoctarisPro Deluxe Edition", 20, "NoctarisPro..."},
      {"NoctarisPro   Deluxe", 16, "NoctarisPro..."},
      {"Supercalifragilistic", 10, "Superca..."},
      {"Stern\xC3\xA9Pro", 9, "Stern..."},  // é is not split: 6 bytes would cut it
      {"Sky", 2, "..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortenedAtWord(c.text, [&](const std::string& s) { return s.size() <= c.fits; }), c.shortened)
        << c.text << " in " << c.fits;
}

}  // namespace
}  // namespace installer
