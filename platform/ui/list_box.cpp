/*
 * Keeps the entries, the selected index (-1 for none) and the first shown row, and derives how
 * many rows fit from the client height. Taps and arrow keys change the selection through
 * SetSelection, which scrolls the selection into view; those user changes notify the parent, a
 * direct SetSelection call does not. The scroll bar appears only when there are more entries than
 * rows that fit.
 */
#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"

namespace ui {

namespace {
constexpr int kRowHeightPx = 14;
// A shared empty string, so that ItemText can return a reference even for an index out of range.
const std::string kNoText;
}  // namespace

int ListBox::AddString(std::string_view text) {
  items_.emplace_back(text);
  Invalidate();
  return Count() - 1;
}

void ListBox::ResetContent() {
  items_.clear();
  selection_ = -1;
  first_ = 0;
  Invalidate();
}

const std::string& ListBox::ItemText(int index) const {
  return index >= 0 && index < Count() ? items_[index] : kNoText;
}

bool ListBox::SetSelection(int index) {
  // -1 is accepted and clears the selection without scrolling.
  if (index < -1 || index >= Count()) return false;
  selection_ = index;
  if (index >= 0) EnsureVisible(index);
  Invalidate();
  return true;
}

void ListBox::ChooseAsUser(int index) {
  if (index < 0 || index >= Count()) return;
  SetFocus();
  // Compared before SetSelection changes selection_, so a tap on the entry already selected counts
  // as a double tap.
  bool again = index == selection_;
  SetSelection(index);
  NotifyParent(again ? notify::kDoubleTap : notify::kSelectionChange);
}

std::string ListBox::VisibleText() const {
  std::string all;
  for (int i = 0; i < Count(); ++i) all += (i ? "\n" : "") + items_[i];
  return all;
}

// Two pixels of frame come off the height; e.g. a height of 100 gives 98 / 14 = 7 rows, and never
// fewer than 1.
int ListBox::VisibleRows() const { return std::max(1, (gfx::RectHeight(ClientRect()) - 2) / kRowHeightPx); }

void ListBox::EnsureVisible(int index) {
  if (index < first_) first_ = index;
  if (index >= first_ + VisibleRows()) first_ = index - VisibleRows() + 1;
}

void ListBox::OnStylusDown(Point p) {
  Rect c = ClientRect();
  if (Scrolls() && p.x >= c.right - kScrollBarWidthPx) {
    int delta = p.y < gfx::RectHeight(c) / 2 ? -VisibleRows() : VisibleRows();
    // A tap pages up in the upper half of the bar and down in the lower. Scrolls() ensures Count()
    // exceeds VisibleRows(), so the clamp's upper bound is never below 0.
    first_ = std::clamp(first_ + delta, 0, Count() - VisibleRows());
    Invalidate();
    return;
  }
  // Rows start one pixel below the frame; a p.y of 0 would still truncate to row 0, hence the p.y
  // >= 1 check.
  int index = first_ + (p.y - 1) / kRowHeightPx;
  if (p.y >= 1 && index < Count()) ChooseAsUser(index);
}

void ListBox::OnKeyDown(int key, bool) {
  if (Count() == 0) return;
  int next = selection_;
  // With no selection both Up and Down pick entry 0: max(0, -2) and min(Count() - 1, 0).
  if (key == key::kUp) next = std::max(0, selection_ - 1);
  else if (key == key::kDown) next = std::min(Count() - 1, selection_ + 1);
  else return;
  if (next != selection_) {
    SetSelection(next);
    NotifyParent(notify::kSelectionChange);
  }
}

gfx::Colour ListBox::BackgroundColour() const { return SystemColour(SysColour::Window); }

void ListBox::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  // Row width stops short of the scroll bar, when there is one, so text never runs under it.
  int width = c.right - (Scrolls() ? kScrollBarWidthPx : 0);
  for (int row = 0; row < VisibleRows() && first_ + row < Count(); ++row) {
    int index = first_ + row;
    Rect r{1, 1 + row * kRowHeightPx, width - 1, 1 + (row + 1) * kRowHeightPx};
    bool lit = index == selection_;
    if (lit) FillBox(dc, r, SystemColour(SysColour::Highlight));
    DrawLabel(dc, items_[index], InflateRect(r, -2, 0),
              SystemColour(lit ? SysColour::HighlightText : SysColour::WindowText),
              gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
  }
  if (Scrolls()) {
    Rect bar{width, 1, c.right - 1, c.bottom - 1};
    FillBox(dc, bar, SystemColour(SysColour::ScrollBar));
    int mid = (bar.top + bar.bottom) / 2;
    BevelBox(dc, Rect{bar.left, bar.top, bar.right, mid}, true);
    BevelBox(dc, Rect{bar.left, mid, bar.right, bar.bottom}, true);
    ArrowGlyph(dc, Rect{bar.left, bar.top, bar.right, mid}, false, SystemColour(SysColour::ButtonText));
    ArrowGlyph(dc, Rect{bar.left, mid, bar.right, bar.bottom}, true, SystemColour(SysColour::ButtonText));
  }
  OutlineBox(dc, c, SystemColour(SysColour::WindowFrame));
}

}  // namespace ui
