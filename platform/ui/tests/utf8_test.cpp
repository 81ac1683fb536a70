// UTF-8 both ways, for typed text and the 16-bit texts of the extension library.
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Utf8, CodePointsRoundTripAndBadOnesBecomeTheReplacementCharacter) {
  for (const int c : {0x41, 0xE9, 0x20AC, 0x1F319, 0x10FFFF}) {
    std::string text;
    AppendUtf8(text, c);
    EXPECT_EQ(DecodeUtf8(text), std::vector<int>{c}) << std::hex << c;
  }
  for (const int bad : {0xD800, 0xDFFF, 0x110000, -1}) {
    std::string text;
    AppendUtf8(text, bad);
    EXPECT_EQ(text, "\xEF\xBF\xBD") << std::hex << bad;
  }
  EXPECT_EQ(DecodeUtf8("\xC3"), std::vector<int>{0xFFFD});
}

}  // namespace
}  // namespace ui
