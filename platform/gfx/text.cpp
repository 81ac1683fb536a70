/*
 * Lays out and paints UTF-8 text with the font face selected into a device context. The text is
 * decoded to code points, then '&' prefixes become underline flags, and line breaks, wrapping when
 * asked, and horizontal and vertical alignment follow. PaintLine draws each line's glyph masks and
 * underlines through the canvas. DrawTextAt and MeasureText treat the string as one line without
 * prefixes, with a tab as a space. DrawTextInRect reads its format flags to choose among tab
 * expansion, prefixes, wrapping, measuring only, and clipping to the rectangle.
 */
#include "platform/gfx/text.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font_face.h"

namespace gfx {

using namespace detail;

namespace {

constexpr int kTabStopChars = 8;
constexpr char32_t kReplacement = 0xFFFD;

// One character to draw: its code and whether a '&' prefix asked for an underline.
struct Char {
    char32_t code = 0;
    bool underline = false;
};
using Line = std::vector<Char>;

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes: 0xxxxxxx has 0, 110xxxxx has 1,
        // 1110xxxx has 2 and 11110xxx has 3. Any other lead byte yields -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A bad lead byte, or a sequence that would run past the end, becomes one replacement
        // character and consumes one byte.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F for two-byte forms, 0x0F for
        // three-byte and 0x07 for four-byte.
        char32_t code = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2) ok = false;
            code = (code << 6) | (c & 0x3F);
        }
        out.push_back(ok ? code : kReplacement);
        // After a bad continuation byte only the lead byte is consumed, so the bytes after it are
        // decoded again as new characters.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::vector<Char> ApplyPrefixes(const std::vector<char32_t>& codes, bool prefixes) {
    std::vector<Char> out;
    for (size_t i = 0; i < codes.size(); ++i) {
        // With prefixes on, '&' is dropped and the next character is flagged for underline, except
        // a second '&', which stays as a plain '&'. A '&' at the very end is dropped.
        if (prefixes && codes[i] == U'&' && i + 1 < codes.size()) {
            ++i;
            out.push_back(Char{codes[i], codes[i] != U'&'});
        } else if (!(prefixes && codes[i] == U'&')) {
            out.push_back(Char{codes[i], false});
        }
    }
    return out;
}

struct Layout {
    FontFace& face;
    bool expandTabs;
    int TabWidth() const { return kTabStopChars * face.Metrics().averageCharWidth; }
    // The advance of c when the line so far is x pixels wide.
    int Advance(char32_t c, int x) const {
        if (c == U'\t') {
            // Moves to the next multiple of TabWidth. With a tab width of 48 at x = 20 the advance
            // is 28, and at x = 48 it is a full 48.
            if (expandTabs) return (x / TabWidth() + 1) * TabWidth() - x;
            c = U' ';
        }
        return face.GlyphFor(c).advance;
    }
    int Width(const Line& line) const {
        int x = 0;
        for (Char c : line) x += Advance(c.code, x);
        return x;
    }
};

std::vector<Line> SplitLines(const std::vector<Char>& chars, bool singleLine) {
    std::vector<Line> lines(1);
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].code;
        if (c == U'\r' || c == U'\n') {
            // In single-line mode line-break characters are simply removed, without a space in
            // their place.
            if (singleLine) continue;
            // CR followed by LF counts as one break. A lone CR or LF also breaks.
            if (c == U'\r' && i + 1 < chars.size() && chars[i + 1].code == U'\n') ++i;
            lines.emplace_back();
            continue;
        }
        lines.back().push_back(chars[i]);
    }
    return lines;
}

// Breaks each line at spaces so that it fits maxWidth; a word wider than the
// rectangle is left whole on its own line.
std::vector<Line> WrapLines(const std::vector<Line>& lines, const Layout& layout, int maxWidth) {
    std::vector<Line> out;
    for (const Line& line : lines) {
        Line current;
        size_t i = 0;
        // An empty input line is kept as an empty output line, so blank lines still take up
        // height.
        if (line.empty()) out.emplace_back();
        while (i < line.size()) {
            size_t wordEnd = i;
            while (wordEnd < line.size() && line[wordEnd].code != U' ') ++wordEnd;
            Line candidate = current;
            candidate.insert(candidate.end(), line.begin() + i, line.begin() + wordEnd);
            // A word is never moved off an empty line, so a word wider than maxWidth stays alone
            // on its line, past the edge.
            if (!current.empty() && layout.Width(candidate) > maxWidth) {
                while (!current.empty() && current.back().code == U' ') current.pop_back();
                out.push_back(current);
                current.assign(line.begin() + i, line.begin() + wordEnd);
            } else {
                current = std::move(candidate);
            }
            size_t spacesEnd = wordEnd;
            while (spacesEnd < line.size() && line[spacesEnd].code == U' ') ++spacesEnd;
            current.insert(current.end(), line.begin() + wordEnd, line.begin() + spacesEnd);
            i = spacesEnd;
        }
        if (!current.empty()) out.push_back(current);
    }
    return out;
}

// Draws one laid-out line with its top-left corner at (x, y) through the canvas.
void PaintLine(const Canvas& canvas, const DcData& d, const Layout& layout, const Line& line, int x, int y) {
    const FaceMetrics& m = layout.face.Metrics();
    // Opaque mode paints the whole line box, the line's width by the font's height, before the
    // glyphs.
    if (d.backgroundMode == BackgroundModeValue::Opaque)
        canvas.FillBox(Rect{x, y, x + layout.Width(line), y + m.height}, d.backgroundColour);
    int baseline = y + m.ascent;
    // The pen position counts from the line's own start, so tab stops are relative to x.
    int penX = 0;
    for (Char c : line) {
        int advance = layout.Advance(c.code, penX);
        if (c.code != U'\t' && c.code != U' ') {
            const Glyph& g = layout.face.GlyphFor(c.code);
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx)
                    if (g.mask[static_cast<size_t>(gy) * g.width + gx])
                        canvas.Plot(x + penX + g.left + gx, baseline - g.top + gy, d.textColour);
        }
        // An underline spans the character's whole advance, one row below the baseline.
        if (c.underline) canvas.FillSpan(baseline + 1, x + penX, x + penX + advance, d.textColour);
        penX += advance;
    }
}

}  // namespace

bool DrawTextAt(Handle dc, int x, int y, std::string_view text) {
    DcData* d = DcOf(dc);
    auto canvas = CanvasOf(dc);
    if (!d || !canvas || !d->fontFace) return false;
    // Tabs are not expanded here, so Advance draws a tab as wide as a space.
    Layout layout{*d->fontFace, false};
    Line line = ApplyPrefixes(DecodeUtf8(text), false);
    PaintLine(*canvas, *d, layout, line, x, y);
    return true;
}

Size MeasureText(Handle dc, std::string_view text) {
    DcData* d = DcOf(dc);
    if (!d || !d->fontFace) return Size{};
    Layout layout{*d->fontFace, false};
    // The height is always one line's height, even for text with line breaks, because no line
    // splitting happens here.
    return Size{layout.Width(ApplyPrefixes(DecodeUtf8(text), false)), d->fontFace->Metrics().height};
}

int DrawTextInRect(Handle dc, std::string_view text, Rect& rect, unsigned format) {
    DcData* d = DcOf(dc);
    if (!d || !d->fontFace) return 0;
    Layout layout{*d->fontFace, (format & kTextExpandTabs) != 0};
    bool singleLine = format & kTextSingleLine;
    // Prefix handling is on unless kTextNoPrefix is set.
    auto chars = ApplyPrefixes(DecodeUtf8(text), !(format & kTextNoPrefix));
    std::vector<Line> lines = SplitLines(chars, singleLine);
    // Wrapping applies only to multi-line text and uses the rectangle's width as the limit.
    if ((format & kTextWordBreak) && !singleLine) lines = WrapLines(lines, layout, RectWidth(rect));

    const int lineHeight = d->fontFace->Metrics().height;
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // Measuring needs no canvas, so it works even on a DC without a surface.
    if (format & kTextCalcRect) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, layout.Width(line));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + totalHeight;
        return totalHeight;
    }

    auto canvas = CanvasOf(dc);
    if (!canvas) return 0;
    if (!(format & kTextNoClip))
        canvas->clip = IntersectRects(canvas->clip, OffsetRect(rect, canvas->origin.x, canvas->origin.y));

    int y = rect.top;
    // Vertical placement applies only to single-line text. kTextVCentre wins over kTextBottom, and
    // otherwise text starts at the top.
    if (singleLine && (format & kTextVCentre)) y = rect.top + (RectHeight(rect) - lineHeight) / 2;
    else if (singleLine && (format & kTextBottom)) y = rect.bottom - lineHeight;
    for (const Line& line : lines) {
        int width = layout.Width(line);
        int x = rect.left;
        // Each line is aligned on its own width. kTextCentre wins over kTextRight.
        if (format & kTextCentre) x = rect.left + (RectWidth(rect) - width) / 2;
        else if (format & kTextRight) x = rect.right - width;
        PaintLine(*canvas, *d, layout, line, x, y);
        y += lineHeight;
    }
    // The return value counts every line, even those that fall outside the rectangle or the clip.
    return totalHeight;
}

}  // namespace gfx
