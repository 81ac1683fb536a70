#pragma once
// Up-down arrows bound to a buddy edit box. The range limits only what the arrows
// produce: a value typed into the buddy stays as typed until an arrow moves it
// (into the range).
#include "platform/ui/control.h"

namespace ui {

class Spin : public Control {
 public:
  void SetBuddy(Window* buddy) { buddy_ = buddy ? buddy->Handle() : kNoWindow; }
  Window* Buddy() const;
  // Like the platform, a range whose minimum exceeds its maximum turns the arrows round.
  void SetRange(int minimum, int maximum);
  int RangeMin() const { return min_; }
  int RangeMax() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int value);

  // One arrow press: +1 for the up arrow, -1 for the down arrow.
  void Step(int direction);

  std::string ClassName() const override { return "Spin"; }
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnStylusUp(Point p) override;
  void OnTimer(int id) override;

 private:
  WindowHandle buddy_ = kNoWindow;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int pressedDirection_ = 0;
};

// Formats an integer for a buddy box, optionally with thousands separators.
std::string FormatSpinValue(int value, bool thousands);

}  // namespace ui
