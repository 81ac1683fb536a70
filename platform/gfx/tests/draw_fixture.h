#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/gfx/gfx.h"

// A white bitmap selected into a memory DC, and a way to read an area back as
// text ('.' for white, a letter per other colour) so expected shapes read as pictures.
class DrawFixture : public ::testing::Test {
protected:
    static constexpr gfx::Colour kRed = gfx::Rgb(255, 0, 0);
    static constexpr gfx::Colour kBlue = gfx::Rgb(0, 0, 255);

    void SetUp() override { Reset(24, 16); }
    void TearDown() override { Release(); }
    void Release() {
        gfx::DeleteDc(dc);
        gfx::DeleteObject(bitmap);
    }
    void Reset(int width, int height) {
        Release();
        bitmap = gfx::CreateBitmap(width, height, gfx::kWhite);
        dc = gfx::CreateMemoryDc();
        gfx::Select(dc, bitmap);
    }
    // Rows of the area joined by '\n': '.' white, 'k' black, 'r' red, 'b' blue, '?' other.
    std::string Picture(const gfx::Rect& area) const {
        const std::map<gfx::Colour, char> names{
            {gfx::kWhite, '.'}, {gfx::kBlack, 'k'}, {kRed, 'r'}, {kBlue, 'b'}};
        std::string out;
        for (int y = area.top; y < area.bottom; ++y) {
            if (y > area.top) out += '\n';
            for (int x = area.left; x < area.right; ++x) {
                auto it = names.find(gfx::GetPixel(dc, x, y));
                out += it == names.end() ? '?' : it->second;
            }
        }
        return out;
    }
    // The smallest box holding every non-white pixel.
    gfx::Rect InkBox() const {
        gfx::Surface* s = gfx::DcSurface(dc);
        gfx::Rect box{s->width, s->height, 0, 0};
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x)
                if (gfx::SurfacePixel(*s, x, y) != gfx::kWhite) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }

    gfx::Handle bitmap = gfx::kNoHandle;
    gfx::Handle dc = gfx::kNoHandle;
};
