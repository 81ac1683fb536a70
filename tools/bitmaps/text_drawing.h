#pragma once
// Anti-aliased text drawn with FreeType from a font file.

#include <string>

#include "tools/bitmaps/colour.h"

namespace bitmaps {

struct TextStyle {
  std::string fontPath;
  int pixelHeight = 12;
  Colour colour;
  double emboldenPixels = 0;  // thickens the strokes by this much
};

// Width of the text's advance, in pixels.
int TextWidth(const TextStyle& style, const std::string& text);

// Blends the text onto the image with its baseline at y, starting at x. Throws
// std::runtime_error when the font cannot be loaded.
void DrawText(Image& image, const TextStyle& style, int x, int baselineY, const std::string& text);

}  // namespace bitmaps
