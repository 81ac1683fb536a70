#pragma once
#include <optional>
#include <string_view>

#include "platform/gfx/handle.h"

namespace gfx {

inline constexpr int kFontWeightNormal = 400;
inline constexpr int kFontWeightBold = 700;

// A Tahoma font. heightPx > 0 is the cell height (ascent + descent, the line
// height); heightPx < 0 is the character height. Weights from 600 up pick the bold
// face. Tahoma is the only face on the device; other names get Tahoma too.
// kNoHandle for height 0 or when the face file is missing.
Handle CreateFont(int heightPx, int weight = kFontWeightNormal, std::string_view faceName = "Tahoma");

struct FontMetrics {
    int height = 0;  // line height in pixels
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

// Metrics of the DC's selected font; nullopt for a bad DC.
std::optional<FontMetrics> GetFontMetrics(Handle dc);

}  // namespace gfx
