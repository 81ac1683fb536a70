/*
 * Implements push buttons, check boxes, radio buttons and group boxes as one Control whose
 * behaviour and painting depend on its kind. A stylus press starts tracking, moves update the
 * pressed look, and a release inside the button calls Click. Click toggles a check box or checks a
 * radio button and clears the rest of its group, which RadioGroupOf finds among the parent's
 * children. Group boxes take no clicks and only paint a labelled frame.
 */
#include "platform/ui/button.h"

#include "platform/ui/dialog_template.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"

namespace ui {

namespace {
constexpr int kCheckBoxSizePx = 13;
constexpr int kBoxTextGapPx = 4;
constexpr int kGroupTextIndentPx = 6;
}  // namespace

std::vector<Button*> RadioGroupOf(Window& radio) {
  std::vector<Button*> group;
  Window* parent = radio.Parent();
  if (!parent) return group;
  const auto& siblings = parent->Children();
  // Find the group's first control at or before the radio button.
  size_t index = 0;
  while (index < siblings.size() && siblings[index] != &radio) ++index;
  // A radio button that is not among its parent's children has no group.
  if (index == siblings.size()) return group;
  size_t start = index;
  while (start > 0 && !(siblings[start]->Style() & kStyleGroup)) --start;
  for (size_t i = start; i < siblings.size(); ++i) {
    // The i > start test keeps the starting control's own group flag from ending the scan at once.
    if (i > start && (siblings[i]->Style() & kStyleGroup)) break;
    // Siblings that are not radio buttons are skipped but do not end the group.
    auto* b = dynamic_cast<Button*>(siblings[i]);
    if (b && b->Kind() == ButtonKind::Radio) group.push_back(b);
  }
  return group;
}

void Button::SetChecked(bool checked) {
  // Setting the same state again does nothing, which avoids a repaint.
  if (checked_ == checked) return;
  checked_ = checked;
  Invalidate();
}

bool Button::IsDefault() const { return Style() & kButtonDefault; }

void Button::SetDefault(bool isDefault) {
  SetStyle(isDefault ? (Style() | kButtonDefault) : (Style() & ~kButtonDefault));
}

std::string Button::ClassName() const {
  switch (kind_) {
    case ButtonKind::Push: return "Button";
    case ButtonKind::CheckBox: return "CheckBox";
    case ButtonKind::Radio: return "RadioButton";
    case ButtonKind::GroupBox: return "GroupBox";
  }
  // Reached only for a kind value outside the four cases.
  return "Button";
}

std::string Button::VisibleText() const {
  // The '&' of a mnemonic is not shown.
  std::string shown;
  const std::string& t = Text();
  for (size_t i = 0; i < t.size(); ++i) {
    // An '&' that has a character after it is dropped and that character is kept, so "A&&B" shows
    // "A&B" and "&OK" shows "OK". A trailing '&' is shown.
    if (t[i] == '&' && i + 1 < t.size()) ++i;
    shown += t[i];
  }
  return shown;
}

gfx::Colour Button::BackgroundColour() const {
  // Push buttons paint their own face, while the other kinds show the parent's background.
  return kind_ == ButtonKind::Push ? SystemColour(SysColour::ButtonFace) : ParentBackground();
}

void Button::ClearRadioGroup() {
  for (Button* b : RadioGroupOf(*this)) {
    // The button skips itself, so it is not unchecked and repainted just before Click checks it.
    if (b != this) b->SetChecked(false);
  }
}

void Button::Click() {
  // Disabled buttons and group boxes ignore clicks. A push button goes straight to the
  // notification.
  if (!IsEnabled() || kind_ == ButtonKind::GroupBox) return;
  if (kind_ == ButtonKind::CheckBox) SetChecked(!checked_);
  if (kind_ == ButtonKind::Radio) {
    // The rest of the group is cleared first and this button checked after, so at most one radio
    // button is left checked.
    ClearRadioGroup();
    SetChecked(true);
  }
  NotifyParent(notify::kClicked);
}

void Button::OnStylusDown(Point) {
  if (kind_ == ButtonKind::GroupBox) return;
  // tracking_ makes later moves and the release count only when the press began on this button.
  tracking_ = true;
  pressed_ = true;
  SetFocus();
  Invalidate();
}

void Button::OnStylusMove(Point p) {
  if (!tracking_) return;
  // The pressed look follows the stylus, so dragging off the button shows it released.
  bool inside = gfx::RectContains(ClientRect(), p);
  if (inside != pressed_) {
    pressed_ = inside;
    Invalidate();
  }
}

void Button::OnStylusUp(Point p) {
  if (!tracking_) return;
  // State is cleared and a repaint queued before Click, so the notification finds the button
  // released.
  tracking_ = false;
  pressed_ = false;
  Invalidate();
  // A release outside the client area cancels the click.
  if (gfx::RectContains(ClientRect(), p)) Click();
}

void Button::OnKeyDown(int key, bool) {
  // Only the space key clicks, and shift makes no difference.
  if (key == key::kSpace) Click();
}

void Button::OnPaint(gfx::Handle dc) {
  switch (kind_) {
    case ButtonKind::Push: PaintPush(dc); break;
    case ButtonKind::CheckBox:
    case ButtonKind::Radio: PaintCheckOrRadio(dc); break;
    case ButtonKind::GroupBox: PaintGroupBox(dc); break;
  }
}

void Button::PaintPush(gfx::Handle dc) {
  Rect r = ClientRect();
  gfx::Colour frame = SystemColour(SysColour::WindowFrame);
  // A pressed button gets a shadow fill, no bevel and its text moved one pixel down and right, so
  // it looks sunk.
  if (pressed_) {
    FillBox(dc, r, SystemColour(SysColour::ButtonShadow));
  }
  OutlineBox(dc, r, frame);
  Rect inner = InflateRect(r, -1, -1);
  // The default button gets a second frame one pixel inside the first, which shrinks the inner
  // area again.
  if (IsDefault()) {
    OutlineBox(dc, inner, frame);
    inner = InflateRect(inner, -1, -1);
  }
  if (!pressed_) BevelBox(dc, inner, true);
  gfx::Colour textColour =
      IsEnabled() ? SystemColour(SysColour::ButtonText) : SystemColour(SysColour::GrayText);
  Rect textRect = pressed_ ? gfx::OffsetRect(r, 1, 1) : r;
  DrawLabel(dc, Text(), textRect, textColour,
            gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine);
  if (HasFocus()) {
    // The focus frame sits two pixels inside the bevelled area. Its right and bottom edges use -1
    // because a Rect's right and bottom are exclusive.
    Rect focus = InflateRect(inner, -2, -2);
    // A dotted focus frame would need a pattern brush; every other pixel does it.
    for (int x = focus.left; x < focus.right; x += 2) {
      gfx::SetPixel(dc, x, focus.top, frame);
      gfx::SetPixel(dc, x, focus.bottom - 1, frame);
    }
    for (int y = focus.top; y < focus.bottom; y += 2) {
      gfx::SetPixel(dc, focus.left, y, frame);
      gfx::SetPixel(dc, focus.right - 1, y, frame);
    }
  }
}

void Button::PaintCheckOrRadio(gfx::Handle dc) {
  Rect r = ClientRect();
  bool boxRight = Style() & kButtonTextLeft;
  // Centres the box vertically. For a client top of 0 and bottom of 20, the top is (20 − 13) / 2 =
  // 3, so the box covers rows 3 to 15.
  int boxTop = (r.top + r.bottom - kCheckBoxSizePx) / 2;
  // kButtonTextLeft puts the box at the right edge with the text to its left, kBoxTextGapPx apart.
  int boxLeft = boxRight ? r.right - kCheckBoxSizePx : r.left;
  Rect box{boxLeft, boxTop, boxLeft + kCheckBoxSizePx, boxTop + kCheckBoxSizePx};
  Rect text = boxRight ? Rect{r.left, r.top, box.left - kBoxTextGapPx, r.bottom}
                       : Rect{box.right + kBoxTextGapPx, r.top, r.right, r.bottom};
  gfx::Colour ink = IsEnabled() ? SystemColour(SysColour::WindowText) : SystemColour(SysColour::GrayText);
  // The box face shows the button face colour while the stylus holds it down.
  gfx::Colour face = pressed_ ? SystemColour(SysColour::ButtonFace) : SystemColour(SysColour::Window);
  if (kind_ == ButtonKind::CheckBox) {
    FillBox(dc, box, face);
    OutlineBox(dc, box, ink);
    if (checked_) {
      // A tick: a short stroke down-right then a long one up-right, two pixels thick.
      int x = box.left + 3, y = box.top + 6;
      for (int i = 0; i < 3; ++i) FillBox(dc, Rect{x + i, y + i, x + i + 1, y + i + 2}, ink);
      for (int i = 0; i < 5; ++i) FillBox(dc, Rect{x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, ink);
    }
  } else {
    gfx::Handle pen = gfx::CreatePen(1, ink);
    gfx::Handle brush = gfx::CreateBrush(face);
    // The previous pen and brush are kept so they can be selected back before our objects are
    // deleted.
    gfx::Handle oldPen = gfx::Select(dc, pen);
    gfx::Handle oldBrush = gfx::Select(dc, brush);
    gfx::DrawEllipse(dc, box);
    if (checked_) {
      gfx::Handle dot = gfx::CreateBrush(ink);
      gfx::Select(dc, dot);
      // Inset four pixels on each side, the 13-pixel circle leaves a 5-pixel dot.
      gfx::DrawEllipse(dc, InflateRect(box, -4, -4));
      // The face brush is selected again first, so the DC does not hold the dot brush when it is
      // deleted.
      gfx::Select(dc, brush);
      gfx::DeleteObject(dot);
    }
    gfx::Select(dc, oldPen);
    gfx::Select(dc, oldBrush);
    gfx::DeleteObject(pen);
    gfx::DeleteObject(brush);
  }
  gfx::Colour textColour = IsEnabled() ? ParentText() : SystemColour(SysColour::GrayText);
  DrawLabel(dc, Text(), text, textColour, gfx::kTextVCentre | gfx::kTextSingleLine);
  // Focus is an underline on the last row, as wide as the text without its mnemonic '&'.
  if (HasFocus()) HorizontalLine(dc, text.left, text.left + TextSize(VisibleText()).cx, r.bottom - 1, textColour);
}

void Button::PaintGroupBox(gfx::Handle dc) {
  Rect r = ClientRect();
  // The label is measured without its '&', so the gap fits the shown text.
  Size label = TextSize(VisibleText());
  // The frame's top line runs through the middle of the label's height.
  int lineY = r.top + label.cy / 2;
  gfx::Colour line = SystemColour(SysColour::ButtonShadow);
  OutlineBox(dc, Rect{r.left, lineY, r.right, r.bottom}, line);
  // With no text the frame is drawn without a gap.
  if (!Text().empty()) {
    // The label area starts six pixels in and is four pixels wider than the text. It is filled
    // with the parent's background to cut the frame line, and the text then starts two pixels in,
    // which leaves a margin on each side.
    Rect textRect{r.left + kGroupTextIndentPx, r.top, r.left + kGroupTextIndentPx + label.cx + 4,
                  r.top + label.cy};
    FillBox(dc, textRect, ParentBackground());
    textRect.left += 2;
    DrawLabel(dc, Text(), textRect, IsEnabled() ? ParentText() : SystemColour(SysColour::GrayText),
              gfx::kTextSingleLine);
  }
}

}  // namespace ui
