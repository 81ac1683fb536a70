#include "platform/gfx/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gfx::detail {

namespace {

constexpr int kDefaultCharacterHeightPx = 11;  // Tahoma 8 points at 96 dots per inch
constexpr int kFixedPointShift = 6;             // FreeType's 26.6 pixel values
constexpr long kHalfPixel26_6 = 32;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

std::string FacePath(bool bold) {
    const char* overrideDir = std::getenv("NOCTARIS_FONT_DIR");
    std::string dir = overrideDir && *overrideDir ? overrideDir : NOCTARIS_FONT_DIR;
    return dir + (bold ? "/tahomabd.ttf" : "/tahoma.ttf");
}

// The face of one file, opened once for the process and shared by every size of it (each
// FontFace has its own size object): opening a face reads and parses the file's tables.
// Kept to the end, as fonts held by the object tables may outlive any order of teardown.
FT_Face SharedFace(bool bold) {
    static FT_Face faces[2] = {nullptr, nullptr};
    FT_Face& face = faces[bold ? 1 : 0];
    if (face == nullptr && FT_New_Face(Library(), FacePath(bold).c_str(), 0, &face) != 0) face = nullptr;
    return face;
}

int RoundScaled(long fontUnits, int emPx, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(fontUnits) * emPx / unitsPerEm));
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(int heightPx, bool bold) {
    if (heightPx == 0 || !Library()) return nullptr;
    FT_Face face = SharedFace(bold);
    FT_Size size = nullptr;
    if (face == nullptr || FT_New_Size(face, &size) != 0) return nullptr;
    std::shared_ptr<FontFace> result(new FontFace);
    result->face_ = face;
    result->size_ = size;
    FT_Activate_Size(size);

    // The line height follows the face's Windows ascent and descent, so a cell height
    // asks for the character size that makes those two add up to it.
    int unitsPerEm = face->units_per_EM;
    long winAscent = face->ascender, winDescent = -face->descender, averageWidth = unitsPerEm / 2;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        winAscent = os2->usWinAscent;
        winDescent = os2->usWinDescent;
        averageWidth = os2->xAvgCharWidth;
    }
    int emPx = heightPx < 0 ? -heightPx
                            : std::max(1, RoundScaled(heightPx * static_cast<long>(unitsPerEm), 1,
                                                      static_cast<int>(winAscent + winDescent)));
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPx)) != 0) return nullptr;
    FaceMetrics& m = result->metrics_;
    m.ascent = RoundScaled(winAscent, emPx, unitsPerEm);
    m.descent = heightPx > 0 ? heightPx - m.ascent : RoundScaled(winDescent, emPx, unitsPerEm);
    m.height = m.ascent + m.descent;
    m.averageCharWidth = std::max(1, RoundScaled(averageWidth, emPx, unitsPerEm));
    m.maxCharWidth = static_cast<int>((face->size->metrics.max_advance + kHalfPixel26_6) >> kFixedPointShift);
    return result;
}

FontFace::~FontFace() { FT_Done_Size(static_cast<FT_Size>(size_)); }

const Glyph& FontFace::GlyphFor(char32_t ch) {
    auto it = glyphs_.find(ch);
    if (it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[ch];
    FT_Face face = static_cast<FT_Face>(face_);
    FT_Activate_Size(static_cast<FT_Size>(size_));
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO &&
        FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>((slot->advance.x + kHalfPixel26_6) >> kFixedPointShift);
    g.mask.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x)
            g.mask[static_cast<size_t>(y) * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return g;
}

std::shared_ptr<FontFace> DefaultFontFace() {
    static std::shared_ptr<FontFace> face = FontFace::Open(-kDefaultCharacterHeightPx, false);
    return face;
}

}  // namespace gfx::detail
