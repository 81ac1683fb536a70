#pragma once
// Buttons: push buttons (one may be the default), automatic check boxes, automatic
// radio buttons in groups, and group boxes. A click notifies the parent with
// notify::kClicked.
#include "platform/ui/control.h"

namespace ui {

enum class ButtonKind { Push, CheckBox, Radio, GroupBox };

class Button : public Control {
 public:
  explicit Button(ButtonKind kind) : kind_(kind) {}
  ButtonKind Kind() const { return kind_; }

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);
  bool IsDefault() const;
  void SetDefault(bool isDefault);

  // What a tap does: checks or toggles, then tells the parent.
  void Click();

  std::string ClassName() const override;
  std::string VisibleText() const override;
  bool AcceptsFocus() const override { return kind_ != ButtonKind::GroupBox; }
  bool IsHitTransparent() const override { return kind_ == ButtonKind::GroupBox; }
  bool PaintsBackground() const override { return kind_ != ButtonKind::GroupBox; }
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnStylusMove(Point p) override;
  void OnStylusUp(Point p) override;
  void OnKeyDown(int key, bool shift) override;
  void OnSetFocus() override { Invalidate(); }
  void OnKillFocus() override { Invalidate(); }

 private:
  void PaintPush(gfx::Handle dc);
  void PaintCheckOrRadio(gfx::Handle dc);
  void PaintGroupBox(gfx::Handle dc);
  // Unchecks the other radio buttons of this one's group.
  void ClearRadioGroup();

  ButtonKind kind_;
  bool checked_ = false;
  bool pressed_ = false;
  bool tracking_ = false;
};

// The sibling radio buttons of the group that starts at or before radio (a group
// runs from a control with kStyleGroup to the next one).
std::vector<Button*> RadioGroupOf(Window& radio);

}  // namespace ui
