#pragma once
// The faces help text is set in, with the measurements the layout needs.
#include <array>
#include <string_view>

#include "platform/gfx/handle.h"

namespace help {

enum class RunFont { Body, Bold, Heading1, Heading2, Heading3 };
inline constexpr int kRunFontCount = 5;

class HelpFonts {
 public:
  HelpFonts();
  ~HelpFonts();
  HelpFonts(const HelpFonts&) = delete;
  HelpFonts& operator=(const HelpFonts&) = delete;

  gfx::Handle Font(RunFont font) const { return fonts_[Index(font)]; }
  int TextWidth(RunFont font, std::string_view text) const;
  // Height of a line of this face, with its leading; ascent: baseline below the line's top.
  int LineHeight(RunFont font) const { return lineHeights_[Index(font)]; }
  int Ascent(RunFont font) const { return ascents_[Index(font)]; }

 private:
  static std::size_t Index(RunFont font) { return static_cast<std::size_t>(font); }
  std::array<gfx::Handle, kRunFontCount> fonts_{};
  std::array<int, kRunFontCount> lineHeights_{};
  std::array<int, kRunFontCount> ascents_{};
  gfx::Handle measuringDc_ = gfx::kNoHandle;
};

}  // namespace help
