/*
 * Tests BMP decoding and encoding against bytes built by hand. BmpBuilder writes the 14-byte file
 * header, the 40-byte info header, the palette and the padded rows. The tests load them with
 * LoadBitmapFromMemory and inspect the size, palette, source depth and pixels. Further cases cover
 * malformed inputs that must yield kNoHandle and a file round trip of EncodeBmp output through
 * LoadBitmapFromFile.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"

using namespace gfx;

namespace {

// Builds BMP bytes field by field, independently of the library's encoder.
struct BmpBuilder {
    // A negative height asks for top-down row order.
    int width = 0, height = 0, bpp = 0;
    uint32_t compression = 0;
    std::vector<std::array<uint8_t, 3>> palette;  // r, g, b
    // Each row holds the raw pixel bytes: palette indices packed at bpp bits each, or blue, green,
    // red bytes for direct colour.
    std::vector<std::vector<uint8_t>> rows;       // unpadded, top row first

    // Writes little-endian, low byte first: Put(out, 0x1234, 2) appends 0x34, then 0x12.
    static void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back((v >> (8 * i)) & 0xFF);
    }
    std::vector<uint8_t> Bytes() const {
        // Each row is rounded up to a whole number of 4-byte words. For example, 10 pixels at 1
        // bpp give (10+31)/32*4 = 4 bytes, and 2 pixels at 24 bpp give (48+31)/32*4 = 8 bytes.
        const size_t rowBytes = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
        // The pixel data follows both headers and 4 bytes per palette entry.
        const uint32_t offset = static_cast<uint32_t>(14 + 40 + palette.size() * 4);
        std::vector<uint8_t> out{'B', 'M'};
        Put(out, static_cast<uint32_t>(offset + rowBytes * rows.size()), 4);
        // After the total file size come the reserved word, the pixel offset, the info header
        // size, the dimensions, one plane and the depth.
        Put(out, 0, 4);
        Put(out, offset, 4);
        Put(out, 40, 4);
        Put(out, static_cast<uint32_t>(width), 4);
        Put(out, static_cast<uint32_t>(height), 4);  // negative: top-down
        Put(out, 1, 2);
        Put(out, static_cast<uint32_t>(bpp), 2);
        Put(out, compression, 4);
        // The image size is left 0, the resolution is 2835 in both axes, and "colours used" is the
        // palette length.
        Put(out, 0, 4);
        Put(out, 2835, 4);
        Put(out, 2835, 4);
        Put(out, static_cast<uint32_t>(palette.size()), 4);
        Put(out, 0, 4);
        // Palette entries are stored blue, green, red, then a zero byte.
        for (auto c : palette) {
            out.push_back(c[2]);
            out.push_back(c[1]);
            out.push_back(c[0]);
            out.push_back(0);
        }
        // A bottom-up file stores the last row first.
        const bool topDown = height < 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& row = rows[topDown ? k : rows.size() - 1 - k];
            std::vector<uint8_t> padded = row;
            padded.resize(rowBytes, 0);
            out.insert(out.end(), padded.begin(), padded.end());
        }
        return out;
    }
};

Handle Load(const std::vector<uint8_t>& bytes) { return LoadBitmapFromMemory(bytes.data(), bytes.size()); }

Colour At(Handle bitmap, int x, int y) { return SurfacePixel(*BitmapSurface(bitmap), x, y); }

TEST(BmpTest, EightBitImageKeepsItsPalette) {
    // Aggregate order: width, height, bpp, compression, palette, rows. Row {1, 2, 3} selects
    // palette entries 1, 2 and 3.
    BmpBuilder b{3, 2, 8, 0, {{0, 0, 0}, {255, 0, 0}, {0, 128, 255}, {200, 128, 40}}, {{1, 2, 3}, {3, 0, 1}}};
    Handle h = Load(b.Bytes());
    ASSERT_NE(h, kNoHandle);
    EXPECT_EQ(BitmapSize(h), (Size{3, 2}));
    EXPECT_EQ(BitmapSourceBitsPerPixel(h), 8);
    EXPECT_EQ(BitmapPalette(h), (std::vector<Colour>{kBlack, Rgb(255, 0, 0), Rgb(0, 128, 255), Rgb(200, 128, 40)}));
    EXPECT_EQ(At(h, 0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(At(h, 1, 0), Rgb(0, 128, 255));
    EXPECT_EQ(At(h, 2, 0), Rgb(200, 128, 40));
    EXPECT_EQ(At(h, 0, 1), Rgb(200, 128, 40));
    EXPECT_EQ(At(h, 2, 1), Rgb(255, 0, 0));
    DeleteObject(h);
}

TEST(BmpTest, OtherDepthsAndRowOrders) {
    struct Case {
        const char* name;
        BmpBuilder image;
        std::vector<Colour> expectedRow0, expectedRow1;
    } cases[] = {
        {"24-bit bottom-up, padded rows", {2, 2, 24, 0, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 1, 2, 3}}},
         {Rgb(255, 0, 0), Rgb(0, 255, 0)}, {Rgb(0, 0, 255), Rgb(3, 2, 1)}},
        {"24-bit top-down", {1, -2, 24, 0, {}, {{10, 20, 30}, {40, 50, 60}}}, {Rgb(30, 20, 10)}, {Rgb(60, 50, 40)}},
        {"1-bit", {10, 2, 1, 0, {{0, 0, 0}, {255, 255, 255}}, {{0b10100000, 0b01000000}, {0b00000000, 0b11000000}}},
         {kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite},
         {kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kWhite}},
        {"4-bit", {3, 2, 4, 0, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{0x12, 0x00}, {0x21, 0x10}}},
         {Rgb(1, 1, 1), Rgb(2, 2, 2), kBlack}, {Rgb(2, 2, 2), Rgb(1, 1, 1), Rgb(1, 1, 1)}},
        {"32-bit", {1, 2, 32, 0, {}, {{1, 2, 3, 0}, {4, 5, 6, 0}}}, {Rgb(3, 2, 1)}, {Rgb(6, 5, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Handle h = Load(c.image.Bytes());
        ASSERT_NE(h, kNoHandle);
        // Every case is 2 rows high, including the top-down case declared with height -2.
        ASSERT_EQ(BitmapSize(h), (Size{static_cast<int>(c.expectedRow0.size()), 2}));
        for (int x = 0; x < static_cast<int>(c.expectedRow0.size()); ++x) {
            EXPECT_EQ(At(h, x, 0), c.expectedRow0[x]) << x;
            EXPECT_EQ(At(h, x, 1), c.expectedRow1[x]) << x;
        }
        EXPECT_EQ(BitmapSourceBitsPerPixel(h), c.image.bpp);
        DeleteObject(h);
    }
}

TEST(BmpTest, MalformedImagesAreRefused) {
    BmpBuilder good{2, 2, 8, 0, {{0, 0, 0}, {9, 9, 9}}, {{0, 1}, {1, 0}}};
    const auto bytes = good.Bytes();
    Handle loaded = Load(bytes);
    ASSERT_NE(loaded, kNoHandle);
    DeleteObject(loaded);

    auto truncated = bytes;
    truncated.resize(bytes.size() - 1);
    auto badMagic = bytes;
    badMagic[0] = 'X';
    BmpBuilder rle = good;
    rle.compression = 1;
    BmpBuilder zeroWidth = good;
    zeroWidth.width = 0;
    BmpBuilder badDepth = good;
    badDepth.bpp = 7;
    auto hugePalette = bytes;
    // Offset 46 (14 + 32) is the low half of the colours-used field, so the palette claims far
    // more entries than the bytes hold.
    hugePalette[46] = 0xFF;  // colours used: 65535 + ...
    hugePalette[47] = 0xFF;
    auto offsetPastEnd = bytes;
    // Byte 10 is the low byte of the pixel offset; 0xF0 points at byte 240 of a 70-byte file.
    offsetPastEnd[10] = 0xF0;
    const std::vector<std::vector<uint8_t>> bad{truncated,        badMagic,        rle.Bytes(),  zeroWidth.Bytes(),
                                                badDepth.Bytes(), hugePalette,     offsetPastEnd, {}};
    // The eight inputs are: one byte short, wrong magic, RLE compression, zero width, a 7-bit
    // depth, the oversized palette, the offset past the end, and no bytes at all.
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(Load(bad[i]), kNoHandle) << i;
    EXPECT_EQ(LoadBitmapFromMemory(nullptr, 10), kNoHandle);
    EXPECT_EQ(LoadBitmapFromFile("/nonexistent/file.bmp"), kNoHandle);
}

// A 5 by 3 checkerboard of two colours is encoded once with a two-entry palette and once with
// none.
TEST(BmpTest, FileLoadingAndEncoderRoundTrip) {
    Surface s = MakeSurface(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) PutSurfacePixel(s, x, y, (x + y) % 2 ? Rgb(255, 0, 0) : Rgb(0, 0, 128));
    const std::vector<Colour> palette{Rgb(0, 0, 128), Rgb(255, 0, 0)};
    for (const auto& table : {palette, std::vector<Colour>{}}) {
        SCOPED_TRACE(table.size());
        auto bytes = EncodeBmp(s, table);
        ASSERT_FALSE(bytes.empty());
        // Named per process: another build's tests may run beside these.
        auto path = std::filesystem::temp_directory_path() /
                    ("gfx_bmp_test_roundtrip_" + std::to_string(::getpid()) + ".bmp");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Handle h = LoadBitmapFromFile(path.string());
        ASSERT_NE(h, kNoHandle);
        EXPECT_EQ(BitmapSurface(h)->pixels, s.pixels);
        EXPECT_EQ(BitmapPalette(h), table);
        // The palette table decides the encoded depth: 8 bits with a palette, 24 without.
        EXPECT_EQ(BitmapSourceBitsPerPixel(h), table.empty() ? 24 : 8);
        DeleteObject(h);
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(EncodeBmp(s, {Rgb(0, 0, 128)}).empty()) << "a colour missing from the palette";
}

}  // namespace
