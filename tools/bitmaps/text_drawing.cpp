/*
 * Lays out a string with FreeType glyph by glyph, and either sums the advances to get a width or
 * blends each glyph's coverage onto an image. Both entry points open a new Font for the call,
 * which holds the FreeType library and face and releases them when it is destroyed. Both share
 * LayOut, which applies kerning and optional emboldening and passes each rendered glyph, with its
 * pen offset, to a callback.
 */
#include "tools/bitmaps/text_drawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace bitmaps {
namespace {

struct Font {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  Font(const TextStyle& style) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // If the face fails to load, the library is released here, because a constructor that throws
    // never reaches the destructor.
    if (FT_New_Face(library, style.fontPath.c_str(), 0, &face) != 0) {
      FT_Done_FreeType(library);
      throw std::runtime_error("cannot load the font " + style.fontPath);
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.pixelHeight));
  }
  ~Font() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
};

// Calls `glyph` for each rendered character with its pen position.
template <typename GlyphFunction>
int LayOut(const Font& font, const TextStyle& style, const std::string& text, GlyphFunction glyph) {
  // FreeType lengths are 26.6 fixed point, so one pixel is 64 units; for example, an embolden of
  // 0.5 pixel becomes 32.
  const FT_Pos embolden = FT_Pos(style.emboldenPixels * 64);
  int pen = 0;
  FT_UInt previous = 0;
  for (unsigned char ch : text) {
    const FT_UInt index = FT_Get_Char_Index(font.face, ch);
    if (previous != 0 && FT_HAS_KERNING(font.face)) {
      FT_Vector kerning;
      FT_Get_Kerning(font.face, previous, index, FT_KERNING_DEFAULT, &kerning);
      // Shifting by 6 drops the fraction of the 26.6 value, so the pen moves only in whole pixels.
      pen += int(kerning.x >> 6);
    }
    // Outlines only: the face also carries 1-bit strikes for small sizes.
    if (FT_Load_Glyph(font.face, index, FT_LOAD_NO_BITMAP) != 0) continue;
    FT_GlyphSlot slot = font.face->glyph;
    if (embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, embolden);
    // A glyph that fails to load or render is skipped without moving the pen or updating previous,
    // so the next kerning pair is taken from the last glyph actually drawn.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    glyph(pen, slot);
    // The advance grows by the emboldening, so thickened glyphs keep their spacing.
    pen += int((slot->advance.x + embolden) >> 6);
    previous = index;
  }
  return pen;
}

}  // namespace

int TextWidth(const TextStyle& style, const std::string& text) {
  const Font font(style);
  return LayOut(font, style, text, [](int, FT_GlyphSlot) {});
}

void DrawText(Image& image, const TextStyle& style, int x, int baselineY, const std::string& text) {
  const Font font(style);
  LayOut(font, style, text, [&](int pen, FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row)
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const int px = x + pen + slot->bitmap_left + int(column);
        const int py = baselineY - slot->bitmap_top + int(row);
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
        // pitch is the byte length of one bitmap row; coverage 0 to 255 is scaled to 0 to 1.
        const double coverage = bitmap.buffer[row * unsigned(bitmap.pitch) + column] / 255.0;
        // The glyph is blended over the pixel in linear light and then converted back to sRGB.
        const Colour under = ToLinear(FromRgb8(image.At(px, py)));
        image.At(px, py) = ToRgb8(ToSrgb(Mix(under, ToLinear(style.colour), coverage)));
      }
  });
}

}  // namespace bitmaps
