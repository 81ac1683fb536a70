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

TEST(PngTest, WrittenSurfaceReadsBackIdentical) {
    Surface s = MakeSurface(13, 7);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) PutSurfacePixel(s, x, y, Rgb(x * 19, y * 36, (x * y * 7) & 0xFF));
    auto path = TempPath("roundtrip.png");
    ASSERT_TRUE(WritePng(s, path.string()));
    auto back = ReadPng(path.string());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 13);
    EXPECT_EQ(back->height, 7);
    EXPECT_EQ(back->pixels, s.pixels);
    std::filesystem::remove(path);
}

TEST(PngTest, FailuresAreReported) {
    EXPECT_FALSE(WritePng(MakeSurface(4, 4), "/nonexistent-folder/x.png"));
    EXPECT_FALSE(WritePng(Surface{}, TempPath("empty.png").string()));
    auto notPng = TempPath("not.png");
    { std::FILE* f = std::fopen(notPng.c_str(), "w"); std::fputs("hello", f); std::fclose(f); }
    EXPECT_FALSE(ReadPng(notPng.string()).has_value());
    EXPECT_FALSE(ReadPng(TempPath("missing.png").string()).has_value());
    std::filesystem::remove(notPng);
}

}  // namespace
