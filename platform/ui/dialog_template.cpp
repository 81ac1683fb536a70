#include "platform/ui/dialog_template.h"

namespace ui {

namespace {
// n * numerator / denominator rounded half away from zero.
int MulDivRounded(int n, int numerator, int denominator) {
  long long p = static_cast<long long>(n) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}
// Dialog units per base unit: 4 across, 8 down.
constexpr int kDuPerBaseX = 4;
constexpr int kDuPerBaseY = 8;
}  // namespace

int DialogUnitsToPixelsX(int du) { return MulDivRounded(du, kDialogBaseUnitXPx, kDuPerBaseX); }
int DialogUnitsToPixelsY(int du) { return MulDivRounded(du, kDialogBaseUnitYPx, kDuPerBaseY); }

Rect DialogUnitsToPixels(const DuRect& r) {
  return Rect{DialogUnitsToPixelsX(r.x), DialogUnitsToPixelsY(r.y), DialogUnitsToPixelsX(r.x + r.cx),
              DialogUnitsToPixelsY(r.y + r.cy)};
}

}  // namespace ui
