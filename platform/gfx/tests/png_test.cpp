/*
 * Tests that WritePng and ReadPng round-trip a surface through a file in the temporary directory.
 * Each case fills a surface with known colours, writes it, checks the colour type byte in the
 * file's header, reads the file back and compares the size and every pixel. A second test checks
 * that an unwritable path, an empty surface, a non-PNG file and a missing file are all reported as
 * failures.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/gfx/gfx.h"

using namespace gfx;

namespace {

// Named per process: another build's tests may run beside these.
std::filesystem::path TempPath(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("gfx_png_test_" + std::to_string(::getpid()) + "_" + name);
}

// The colour type in a PNG file's header: 2 RGB, 3 indexed.
int ColourTypeOfFile(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return -1;
    // IHDR's colour type sits at byte 25: 8 signature bytes, 4 for the chunk length, 4 for its
    // type, 4 each for width and height, then 1 for bit depth. On a file shorter than that, fgetc
    // returns EOF, which matches neither expected type.
    constexpr long kColourTypeOffset = 25;  // signature 8, chunk length and type 8, width, height, depth
    std::fseek(f, kColourTypeOffset, SEEK_SET);
    const int type = std::fgetc(f);
    std::fclose(f);
    return type;
}

TEST(PngTest, WrittenSurfaceReadsBackIdenticalIndexedUpTo256ColoursElseRgb) {
    constexpr int kIndexed = 3, kRgb = 2;
    struct Case {
        int width, height, colourType;
    };
    // 13 x 7: 91 colours; 16 x 16: 256; 17 x 16: 272.
    for (const Case c : {Case{13, 7, kIndexed}, Case{16, 16, kIndexed}, Case{17, 16, kRgb}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Surface s = MakeSurface(c.width, c.height);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) PutSurfacePixel(s, x, y, Rgb(x * 15, y * 16, (x * y * 7) & 0xFF));
        auto path = TempPath("roundtrip.png");
        ASSERT_TRUE(WritePng(s, path.string()));
        EXPECT_EQ(ColourTypeOfFile(path), c.colourType);
        auto back = ReadPng(path.string());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, c.width);
        EXPECT_EQ(back->height, c.height);
        EXPECT_EQ(back->pixels, s.pixels);
        std::filesystem::remove(path);
    }
}

TEST(PngTest, FailuresAreReported) {
    EXPECT_FALSE(WritePng(MakeSurface(4, 4), "/nonexistent-folder/x.png"));
    // A default Surface has no pixels, and writing it is expected to fail rather than leave an
    // image of zero size.
    EXPECT_FALSE(WritePng(Surface{}, TempPath("empty.png").string()));
    auto notPng = TempPath("not.png");
    { std::FILE* f = std::fopen(notPng.c_str(), "w"); std::fputs("hello", f); std::fclose(f); }
    EXPECT_FALSE(ReadPng(notPng.string()).has_value());
    EXPECT_FALSE(ReadPng(TempPath("missing.png").string()).has_value());
    std::filesystem::remove(notPng);
}

}  // namespace
