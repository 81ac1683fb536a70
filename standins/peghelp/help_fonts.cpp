#include "standins/peghelp/help_fonts.h"

#include "platform/gfx/gfx.h"

namespace help {

namespace {

struct FaceChoice {
  int characterHeightPx;
  int weight;
};

// Body text at the dialog size (Tahoma 8), headings larger and bold. Unsmoothed, the
// bold face keeps its heavy strokes at 11 and 12 pixels only, and the normal face
// looks bold from 17 up, so the main heading takes that one.
constexpr std::array<FaceChoice, kRunFontCount> kFaces = {{
    {11, gfx::kFontWeightNormal},  // Body
    {11, gfx::kFontWeightBold},    // Bold
    {17, gfx::kFontWeightNormal},  // Heading1
    {12, gfx::kFontWeightBold},    // Heading2
    {11, gfx::kFontWeightBold},    // Heading3
}};
constexpr int kLeadingPx = 2;

}  // namespace

HelpFonts::HelpFonts() : measuringDc_(gfx::CreateMemoryDc()) {
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    fonts_[i] = gfx::CreateFont(-kFaces[i].characterHeightPx, kFaces[i].weight);
    gfx::Select(measuringDc_, fonts_[i]);
    const std::optional<gfx::FontMetrics> metrics = gfx::GetFontMetrics(measuringDc_);
    lineHeights_[i] = (metrics ? metrics->height : kFaces[i].characterHeightPx) + kLeadingPx;
    ascents_[i] = metrics ? metrics->ascent : kFaces[i].characterHeightPx;
  }
}

HelpFonts::~HelpFonts() {
  gfx::DeleteDc(measuringDc_);
  for (gfx::Handle font : fonts_) {
    if (font != gfx::kNoHandle) gfx::DeleteObject(font);
  }
}

int HelpFonts::TextWidth(RunFont font, std::string_view text) const {
  gfx::Select(measuringDc_, Font(font));
  return gfx::MeasureText(measuringDc_, text).cx;
}

}  // namespace help
