/*
 * Helpers shared by the sky layers for turning projected points into pixels, picking contrasting
 * colours, testing box overlaps and placing names with their leaders.
 */
#include "skyview/layer_support.h"

#include "platform/gfx/shapes.h"
#include "platform/gfx/text.h"

namespace {
constexpr int kNameLeft = -32, kNameTop = 8, kNameRight = 96, kNameBottom = 28;
constexpr int kLeaderDx = -12, kLeaderDy = 16;
}  // namespace

gfx::Point ScreenPixel(const SkyViewState& state, const ProjectedPoint& point) {
    const ScreenPoint screen = ToScreen(state, point.x, point.y);
    // Casting truncates toward zero, so a coordinate of -0.5 becomes 0 rather than -1.
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

gfx::Colour Complement(gfx::Colour colour) {
    return gfx::Rgb(255 - gfx::RedOf(colour), 255 - gfx::GreenOf(colour), 255 - gfx::BlueOf(colour));
}

void DrawNameBeside(gfx::Handle dc, gfx::Point pixel, std::string_view name) {
    // For example, a point at (100, 50) gives the box (68, 58, 196, 78).
    gfx::Rect box{pixel.x + kNameLeft, pixel.y + kNameTop, pixel.x + kNameRight, pixel.y + kNameBottom};
    gfx::DrawTextInRect(dc, name, box, gfx::kTextLeft | gfx::kTextSingleLine | gfx::kTextNoPrefix);
}

bool OverlapsAny(const gfx::Rect& box, std::span<const gfx::Rect> boxes) {
    for (const gfx::Rect& other : boxes)
        if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom)
            return true;
    return false;
}

void DrawNameLeader(gfx::Handle dc, gfx::Point pixel) {
    gfx::MoveTo(dc, pixel.x, pixel.y);
    // The leader ends 12 pixels left of the point and 16 down, inside the name box, which starts
    // 32 left and 8 down.
    gfx::LineTo(dc, pixel.x + kLeaderDx, pixel.y + kLeaderDy);
}
