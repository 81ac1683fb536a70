/*
 * Implements an up/down spin control that steps an integer within a range and writes it,
 * formatted, into a buddy window found by handle. A press picks the direction from which half was
 * hit and steps once. A timer then repeats the step after 400 ms, and every 100 ms after that,
 * until release. Each step first re-reads the buddy's typed text, sends an edit-change command to
 * the buddy's parent when the text changes, and always notifies the spin's own parent with
 * kSpinDelta.
 */
#include "platform/ui/spin.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/dialog_template.h"
#include "platform/ui/int_text.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// Holding an arrow repeats: first after a pause, then quickly.
constexpr int kRepeatTimerId = 1;
constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatPeriodMs = 100;
}  // namespace

std::string FormatSpinValue(int value, bool thousands) {
  // Widening to long long before abs keeps INT_MIN from overflowing. Example with thousands:
  // -1234567 gives digits "1234567", and commas go before i 1 and 4, giving "-1,234,567".
  std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  std::string shown = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (thousands && i > 0 && (digits.size() - i) % 3 == 0) shown += ',';
    shown += digits[i];
  }
  return shown;
}

Window* Spin::Buddy() const { return IsCreated() ? System().Find(buddy_) : nullptr; }

gfx::Colour Spin::BackgroundColour() const { return SystemColour(SysColour::ButtonFace); }

void Spin::SetRange(int minimum, int maximum) {
  min_ = minimum;
  max_ = maximum;
}

void Spin::SetPosition(int value) {
  // The range may be given reversed, so the clamp uses the ordered bounds. SetRange itself does
  // not re-clamp the position.
  position_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (Window* b = Buddy()) b->SetText(FormatSpinValue(position_, Style() & kSpinThousands));
}

void Spin::Step(int direction) {
  if (!IsEnabled()) return;
  int current = position_;
  if (Window* b = Buddy()) {
    // A parsable number typed into the buddy wins over the stored position. Unparsable text falls
    // back to position_.
    if (auto typed = ParseInt(b->Text())) current = *typed;
  }
  // With a reversed range the step is negated. For range 10..0, up at 5 steps to 4, toward max_ 0.
  int step = min_ <= max_ ? direction : -direction;
  int lo = std::min(min_, max_);
  int hi = std::max(min_, max_);
  int next = std::clamp(current + step, lo, hi);
  position_ = next;
  if (Window* b = Buddy()) {
    std::string text = FormatSpinValue(next, Style() & kSpinThousands);
    // At a bound the clamp repeats the same text, so no edit-change is sent, but kSpinDelta still
    // is.
    if (b->Text() != text) {
      b->SetText(text);
      Message m;
      m.kind = MessageKind::Command;
      m.id = b->Id();
      m.code = notify::kEditChange;
      m.source = b->Handle();
      if (b->Parent()) b->Parent()->Send(m);
    }
  }
  NotifyParent(notify::kSpinDelta);
}

void Spin::OnStylusDown(Point p) {
  Rect c = ClientRect();
  // A press in the upper half steps +1. The midpoint is integer-divided, as in OnPaint.
  pressedDirection_ = p.y < (c.top + c.bottom) / 2 ? 1 : -1;
  Step(pressedDirection_);
  SetTimer(kRepeatTimerId, kFirstRepeatDelayMs);
  Invalidate();
}

void Spin::OnStylusUp(Point) {
  pressedDirection_ = 0;
  KillTimer(kRepeatTimerId);
  Invalidate();
}

void Spin::OnTimer(int id) {
  // A direction of 0 means the stylus is up, so a late tick after release is ignored. Each tick
  // re-arms the timer at the fast period.
  if (id != kRepeatTimerId || pressedDirection_ == 0) return;
  SetTimer(kRepeatTimerId, kRepeatPeriodMs);
  Step(pressedDirection_);
}

void Spin::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  int middle = (c.top + c.bottom) / 2;
  Rect up{c.left, c.top, c.right, middle};
  Rect down{c.left, middle, c.right, c.bottom};
  gfx::Colour ink = IsEnabled() ? SystemColour(SysColour::ButtonText) : SystemColour(SysColour::GrayText);
  for (const Rect& r : {up, down}) {
    // Which half is which is told by the element's address in the initializer list; a pressed half
    // is drawn sunken.
    bool pressed = (&r == &up) ? pressedDirection_ > 0 : pressedDirection_ < 0;
    OutlineBox(dc, r, SystemColour(SysColour::WindowFrame));
    BevelBox(dc, InflateRect(r, -1, -1), !pressed);
  }
  ArrowGlyph(dc, up, false, ink);
  ArrowGlyph(dc, down, true, ink);
}

}  // namespace ui
