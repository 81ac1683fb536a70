/*
 * Integer point, size and rectangle values, with helpers to measure, test, intersect and shift
 * rectangles. The helpers never reorder corners, so a rectangle whose right is at or left of its
 * left counts as empty.
 */
#pragma once

namespace gfx {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive: (0, 0, 2, 2) covers four pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr int RectWidth(const Rect& r) { return r.right - r.left; }
constexpr int RectHeight(const Rect& r) { return r.bottom - r.top; }
constexpr bool RectIsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
constexpr bool RectContains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
// Takes the larger left and top and the smaller right and bottom. (0, 0, 2, 2) and (1, 1, 3, 3)
// give (1, 1, 2, 2); disjoint inputs give the all-zero Rect, never a reversed one.
constexpr Rect IntersectRects(const Rect& a, const Rect& b) {
    Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (RectIsEmpty(r)) return Rect{};
    return r;
}
constexpr Rect OffsetRect(const Rect& r, int dx, int dy) {
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace gfx
