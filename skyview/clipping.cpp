#include "skyview/clipping.h"

namespace {
enum OutCode : int {
    kAbove = 1,  // y > halfHeight
    kBelow = 2,  // y < -halfHeight
    kRight = 4,  // x > halfWidth
    kLeft = 8,   // x < -halfWidth
};

int OutCodeOf(const SkyViewState& state, int32_t x, int32_t y) {
    int code = 0;
    if (y > state.halfHeight) code |= kAbove;
    else if (y < -state.halfHeight) code |= kBelow;
    if (x > state.halfWidth) code |= kRight;
    else if (x < -state.halfWidth) code |= kLeft;
    return code;
}

// a + b * c / d with the product and quotient in integers (a zero divisor gives 0),
// the sum in single precision, truncated back.
int32_t Interpolate(int32_t a, int64_t b, int64_t c, int64_t d) {
    int64_t quotient = d == 0 ? 0 : (b * c) / d;
    return static_cast<int32_t>(static_cast<float>(a) + static_cast<float>(quotient));
}

// Each pass moves one endpoint onto a boundary; a handful always settles it.
constexpr int kMaximumClipPasses = 8;
}  // namespace

ClippedSegment ClipSegment(const SkyViewState& state, CentredSegment s) {
    int code1 = OutCodeOf(state, s.x1, s.y1);
    int code2 = OutCodeOf(state, s.x2, s.y2);
    for (int pass = 0; pass < kMaximumClipPasses; ++pass) {
        if ((code1 | code2) == 0) return {true, s};
        if ((code1 & code2) != 0) return {};
        bool moveFirst = code1 != 0;
        int code = moveFirst ? code1 : code2;
        int32_t x = 0, y = 0;
        if (code & (kAbove | kBelow)) {
            int32_t yEdge = (code & kAbove) ? state.halfHeight : -state.halfHeight;
            x = Interpolate(s.x1, int64_t{s.x2} - s.x1, int64_t{yEdge} - s.y1, int64_t{s.y2} - s.y1);
            y = yEdge;
        } else {
            int32_t xEdge = (code & kRight) ? state.halfWidth : -state.halfWidth;
            y = Interpolate(s.y1, int64_t{s.y2} - s.y1, int64_t{xEdge} - s.x1, int64_t{s.x2} - s.x1);
            x = xEdge;
        }
        if (moveFirst) {
            s.x1 = x;
            s.y1 = y;
            code1 = OutCodeOf(state, x, y);
        } else {
            s.x2 = x;
            s.y2 = y;
            code2 = OutCodeOf(state, x, y);
        }
    }
    return {};
}
