/*
 * Reads and writes Windows BMP files as Surfaces. DecodeBmp parses the file header and either the
 * short core header or an info header (40 bytes or longer), then reads bit masks and a colour
 * table, then converts each stored row into surface pixels. EncodeBmp writes the reverse: a
 * 40-byte info header, an optional colour table and bottom-up rows. Both pad every row to a
 * multiple of 4 bytes and use the U16/U32 and Put16/Put32 helpers, which read and write
 * little-endian values.
 */
#include "platform/gfx/bmp_codec.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>

namespace gfx {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr int kMaxSide = 32768;
constexpr size_t kMaxPaletteEntries = 256;

// Little-endian reads; callers must have checked that at + 1 (or at + 3) lies inside b.
uint32_t U16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Scales the masked bits of a pixel to 0..255.
int Channel(uint32_t pixel, uint32_t mask) {
    // A zero mask means the channel is absent, so it reads as 0 instead of dividing by zero.
    if (mask == 0) return 0;
    int shift = std::countr_zero(mask);
    uint32_t max = mask >> shift;
    // Example: mask 0x7C00 gives shift 10 and max 31, so a field of 31 maps to 255 and 16 maps to
    // 16 * 255 / 31 = 131.
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::optional<BmpImage> DecodeBmp(std::span<const uint8_t> b) {
    if (b.size() < kFileHeaderBytes + kCoreHeaderBytes || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const uint32_t pixelOffset = U32(b, 10);
    const uint32_t headerBytes = U32(b, kFileHeaderBytes);
    // Accepts the 12-byte core header or any header of 40 bytes or more. Longer headers begin with
    // the same 40-byte layout, so the fields read below are at the same offsets.
    if (headerBytes != kCoreHeaderBytes && headerBytes < kInfoHeaderBytes) return std::nullopt;
    // The header must lie wholly inside the buffer; every header field read below depends on this
    // check.
    if (kFileHeaderBytes + headerBytes > b.size()) return std::nullopt;
    const size_t h = kFileHeaderBytes;
    const bool core = headerBytes == kCoreHeaderBytes;
    int64_t width, height;
    uint32_t bpp, compression = kCompressionNone, coloursUsed = 0;
    // Core headers store width and height as unsigned 16-bit values, so a core image is never
    // top-down.
    if (core) {
        width = U16(b, h + 4);
        height = U16(b, h + 6);
        bpp = U16(b, h + 10);
    } else {
        width = static_cast<int32_t>(U32(b, h + 4));
        height = static_cast<int32_t>(U32(b, h + 8));
        bpp = U16(b, h + 14);
        compression = U32(b, h + 16);
        coloursUsed = U32(b, h + 32);
    }
    const bool topDown = height < 0;
    // A negative info-header height marks rows stored top-down; only its size is kept.
    height = std::abs(height);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
    // Bit masks are honoured only for 16 and 32 bits per pixel; any other compression is rejected.
    const bool bitFields = compression == kCompressionBitFields && (bpp == 16 || bpp == 32);
    if (compression != kCompressionNone && !bitFields) return std::nullopt;

    BmpImage image;
    image.bitsPerPixel = static_cast<int>(bpp);
    size_t tableAt = h + headerBytes;
    uint32_t red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF;
    // Without explicit masks, 16-bit pixels are 5-5-5, and 32-bit pixels use the 8-bit masks set
    // just above.
    if (bpp == 16) {
        red = 0x7C00;
        green = 0x03E0;
        blue = 0x001F;
    }
    if (bitFields) {
        // The masks follow a plain info header, or sit inside the longer headers.
        size_t masksAt = headerBytes == kInfoHeaderBytes ? tableAt : h + kInfoHeaderBytes;
        if (masksAt + 12 > b.size()) return std::nullopt;
        red = U32(b, masksAt);
        green = U32(b, masksAt + 4);
        blue = U32(b, masksAt + 8);
        // With a plain 40-byte header the 12 mask bytes sit between the header and the colour
        // table, so the table starts after them.
        if (headerBytes == kInfoHeaderBytes) tableAt += 12;
    }
    if (bpp <= 8) {
        // A zero colour count means the full 2^bpp entries; the 256 limit also caps an oversized
        // count from the file.
        size_t entries = coloursUsed ? coloursUsed : (size_t{1} << bpp);
        if (entries > kMaxPaletteEntries) return std::nullopt;
        // Core tables store 3 bytes (blue, green, red) per entry; info tables store 4 bytes.
        size_t entryBytes = core ? 3 : 4;
        if (tableAt + entries * entryBytes > b.size()) return std::nullopt;
        for (size_t i = 0; i < entries; ++i) {
            size_t at = tableAt + i * entryBytes;
            image.palette.push_back(Rgb(b[at + 2], b[at + 1], b[at]));
        }
    }

    // Rows are padded to 32 bits. Example: width 3 at 24 bpp gives (72 + 31) / 32 * 4 = 12 bytes.
    const size_t rowBytes = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    // pixelOffset is checked first so that b.size() - pixelOffset cannot wrap around.
    if (pixelOffset > b.size() || rowBytes * static_cast<size_t>(height) > b.size() - pixelOffset)
        return std::nullopt;
    image.surface = MakeSurface(static_cast<int>(width), static_cast<int>(height));
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* src = b.data() + pixelOffset + rowBytes * static_cast<size_t>(row);
        // Bottom-up files store the last image row first.
        int y = static_cast<int>(topDown ? row : height - 1 - row);
        for (int x = 0; x < width; ++x) {
            Colour c = kBlack;
            if (bpp <= 8) {
                size_t bitAt = static_cast<size_t>(x) * bpp;
                // Packed pixels are stored most significant bits first. At 4 bpp, x = 0 shifts by
                // 4 to take the high nibble and x = 1 shifts by 0 to take the low nibble.
                uint32_t index = (src[bitAt / 8] >> (8 - bpp - bitAt % 8)) & ((1u << bpp) - 1);
                // An index past a short colour table decodes as black.
                c = index < image.palette.size() ? image.palette[index] : kBlack;
            } else if (bpp == 24) {
                const uint8_t* p = src + x * 3;
                c = Rgb(p[2], p[1], p[0]);
            } else {
                const uint8_t* p = src + x * (bpp / 8);
                uint32_t v = bpp == 16 ? (p[0] | (p[1] << 8))
                                       : (p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
                c = Rgb(Channel(v, red), Channel(v, green), Channel(v, blue));
            }
            PutSurfacePixel(image.surface, x, y, c);
        }
    }
    return image;
}

std::vector<uint8_t> EncodeBmp(const Surface& s, const std::vector<Colour>& palette) {
    // More than 256 entries cannot be addressed by the one-byte indices written below.
    if (s.width <= 0 || s.height <= 0 || palette.size() > kMaxPaletteEntries) return {};
    const bool indexed = !palette.empty();
    std::map<Colour, uint8_t> indexOf;
    // Filled from the last entry down, so a colour listed twice maps to its first index.
    for (size_t i = palette.size(); i-- > 0;) indexOf[palette[i]] = static_cast<uint8_t>(i);
    const uint32_t bpp = indexed ? 8 : 24;
    const size_t rowBytes = ((static_cast<size_t>(s.width) * bpp + 31) / 32) * 4;
    const uint32_t tableBytes = static_cast<uint32_t>(palette.size() * 4);
    const uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + tableBytes;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes * s.height);

    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // File size, two reserved words, then the offset of the pixel data.
    Put32(out, pixelOffset + imageBytes);
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<uint32_t>(s.width));
    // A positive height declares bottom-up rows, which is why the loop below starts at the last
    // surface row.
    Put32(out, static_cast<uint32_t>(s.height));
    Put16(out, 1);
    Put16(out, bpp);
    Put32(out, kCompressionNone);
    Put32(out, imageBytes);
    // Zero resolution, then the colour count, then zero important colours.
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(palette.size()));
    Put32(out, 0);
    // Table entries are blue, green, red and a zero byte, the reverse of the Colour byte order.
    for (Colour c : palette) Put32(out, static_cast<uint32_t>(BlueOf(c) | (GreenOf(c) << 8) | (RedOf(c) << 16)));
    for (int y = s.height - 1; y >= 0; --y) {
        size_t rowStart = out.size();
        for (int x = 0; x < s.width; ++x) {
            Colour c = SurfacePixel(s, x, y);
            if (indexed) {
                auto it = indexOf.find(c);
                // A single pixel whose colour is not in the palette fails the whole encode.
                if (it == indexOf.end()) return {};
                out.push_back(it->second);
            } else {
                out.push_back(static_cast<uint8_t>(BlueOf(c)));
                out.push_back(static_cast<uint8_t>(GreenOf(c)));
                out.push_back(static_cast<uint8_t>(RedOf(c)));
            }
        }
        // Pads the row with zero bytes up to rowBytes.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

}  // namespace gfx
