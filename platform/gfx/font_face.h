#pragma once
// Internal: one Tahoma face at one pixel size, rendered without smoothing (every
// glyph pixel is on or off), with its glyphs cached.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace gfx::detail {

struct Glyph {
    int width = 0;    // bitmap size in pixels
    int height = 0;
    int left = 0;     // bitmap's left edge from the pen position
    int top = 0;      // bitmap's top edge above the baseline
    int advance = 0;  // pen movement in whole pixels
    std::vector<uint8_t> mask;  // width * height, 1 where the glyph is inked
};

struct FaceMetrics {
    int height = 0;  // ascent + descent: the line height
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

class FontFace {
public:
    // heightPx > 0 is the cell height (ascent + descent), < 0 the character height.
    // nullptr when the face file cannot be loaded or the height is 0.
    static std::shared_ptr<FontFace> Open(int heightPx, bool bold);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceMetrics& Metrics() const { return metrics_; }
    const Glyph& GlyphFor(char32_t ch);

private:
    FontFace() = default;
    // FreeType's FT_Face (shared by all sizes of one file) and FT_Size, kept opaque so FreeType
    // stays out of the headers.
    void* face_ = nullptr;
    void* size_ = nullptr;
    FaceMetrics metrics_;
    std::map<char32_t, Glyph> glyphs_;
};

// Tahoma at the size of an 8-point dialog font; what a new DC draws text with.
std::shared_ptr<FontFace> DefaultFontFace();

}  // namespace gfx::detail
