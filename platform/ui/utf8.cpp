#include "platform/ui/utf8.h"

namespace ui {

namespace {
constexpr int kReplacementCharacter = 0xFFFD;
}

std::vector<int> DecodeUtf8(std::string_view text) {
  std::vector<int> out;
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    int cp = length == 1 ? b : b & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : kReplacementCharacter);
    i += ok ? length : 1;
  }
  return out;
}

}  // namespace ui
