/*
 * A drop-down list control shows its selected text beside an arrow button; tapping it opens a
 * ListPopup, a top-level window that holds the stylus capture while a key filter handles Up, Down,
 * Enter and Escape. The popup only moves a highlight, and ChooseEntry closes it and commits the
 * choice. A parent first gets kDropDown, then kCloseUp when the popup goes, and kSelectionChange
 * only when the selection actually changes. Typed letters jump to the next entry that begins with
 * the same letter, either in the closed control or inside the open list.
 */
#include "platform/ui/drop_down_list.h"

#include <algorithm>

#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/utf8.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
constexpr int kArrowButtonWidthPx = 13;
constexpr int kItemHeightPx = 14;
// At most eight rows show at once, so the popup is at most 8 * 14 + 2 = 114 px high, counting its
// 1 px border on each side.
constexpr int kMaxVisibleItems = 8;
// A shared empty string lets ItemText return a reference for an index out of range.
const std::string kNoText;

int LowerAscii(int ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

// Type-ahead: the first entry after `after` (wrapping round) whose text begins with
// the character ch, letters in either case; -1 when none does.
int NextEntryStartingWith(const std::vector<std::string>& items, int ch, int after) {
  // The double modulo keeps the index in range when `after` is -1: with three items and after = -1
  // the search starts at 0; with after = 2 it wraps to 0. Only ASCII letters are folded, and
  // characters below a space never match.
  int count = static_cast<int>(items.size());
  if (ch < ' ' || count == 0) return -1;
  for (int step = 1; step <= count; ++step) {
    int index = ((after + step) % count + count) % count;
    std::vector<int> text = DecodeUtf8(items[index]);
    if (!text.empty() && LowerAscii(text.front()) == LowerAscii(ch)) return index;
  }
  return -1;
}
}  // namespace

// The opened list: a top-level window owned by its control, taking every stylus
// action until it closes (a tap outside closes it without a choice).
class ListPopup : public Window {
 public:
  explicit ListPopup(DropDownList& owner) : owner_(owner) {}

  // The popup opens below the control in screen coordinates; if it would pass the screen bottom it
  // flips above. For example, with below.y 300, a control 20 high, 4 rows (58 px) and a screen 320
  // high, y = 300 - 20 - 58 = 222. The first row is chosen so the selection sits on the last
  // visible row: selection 10 of 12 with 8 rows gives first_ 3, and no selection gives 0.
  void Open() {
    Window* top = owner_.TopLevel();
    Rect ownerRect = owner_.WindowRect();
    Point below = owner_.Parent() ? owner_.Parent()->ClientToScreen(Point{ownerRect.left, ownerRect.bottom})
                                  : Point{ownerRect.left, ownerRect.bottom};
    int rows = std::clamp(owner_.Count(), 1, kMaxVisibleItems);
    int height = rows * kItemHeightPx + 2;
    Size screen = owner_.System().ScreenSize();
    int y = below.y;
    if (y + height > screen.cy) y = below.y - gfx::RectHeight(ownerRect) - height;
    y = std::max(0, y);
    Rect r{below.x, y, below.x + gfx::RectWidth(ownerRect), y + height};
    Create(owner_.System(), nullptr, r, "", 0, kStyleVisible | kStyleBorder);
    SetOwner(top);
    highlighted_ = owner_.Selection();
    first_ = std::clamp(highlighted_ - rows + 1, 0, std::max(0, owner_.Count() - rows));
    System().SetCapture(this);
  }

  // Never fewer than one row, so an empty list still opens as a blank strip.
  int Rows() const { return std::clamp(owner_.Count(), 1, kMaxVisibleItems); }
  bool Scrolls() const { return owner_.Count() > kMaxVisibleItems; }
  int Highlighted() const { return highlighted_; }

  void MoveHighlight(int delta) { Highlight(highlighted_ + delta); }
  // Clamps to the items and scrolls just enough to keep the highlight in view; an empty list is
  // left alone.
  void Highlight(int index) {
    if (owner_.Count() == 0) return;
    highlighted_ = std::clamp(index, 0, owner_.Count() - 1);
    if (highlighted_ < first_) first_ = highlighted_;
    if (highlighted_ >= first_ + Rows()) first_ = highlighted_ - Rows() + 1;
    Invalidate();
  }

  std::string ClassName() const override { return "DropDownListItems"; }
  bool IsTransientPopup() const override { return true; }
  std::string VisibleText() const override {
    std::string all;
    for (int i = 0; i < owner_.Count(); ++i) all += (i ? "\n" : "") + owner_.ItemText(i);
    return all;
  }

 protected:
  // A tap outside the client area closes the list without a choice. A tap on the scroll bar pages
  // by one screen of rows, up in the top half and down in the bottom half, and marks scrolling_ so
  // that moves and the lift of the stylus do not pick an item. Count minus Rows is never negative
  // here, because Scrolls requires more than eight items.
  void OnStylusDown(Point p) override {
    if (!gfx::RectContains(ClientRect(), p)) {
      owner_.CloseList();
      return;
    }
    System().SetCapture(this);
    if (Scrolls() && p.x >= ClientRect().right - kScrollBarWidthPx) {
      int delta = p.y < gfx::RectHeight(ClientRect()) / 2 ? -Rows() : Rows();
      first_ = std::clamp(first_ + delta, 0, owner_.Count() - Rows());
      Invalidate();
      scrolling_ = true;
      return;
    }
    scrolling_ = false;
    Track(p);
  }
  void OnStylusMove(Point p) override {
    if (!scrolling_) Track(p);
  }
  // A lift outside any item, including the bottom-border pixels, keeps the list open and takes the
  // stylus again.
  void OnStylusUp(Point p) override {
    if (scrolling_ || !gfx::RectContains(ClientRect(), p)) {
      System().SetCapture(this);  // still open: keep taking the stylus
      return;
    }
    int index = ItemAt(p);
    if (index >= 0) owner_.ChooseEntry(index);
    else System().SetCapture(this);
  }
  // Rows start at y = 1 inside the outline. The scroll bar is split at its midpoint, in the same
  // two halves that OnStylusDown tests.
  void OnPaint(gfx::Handle dc) override {
    Rect c = ClientRect();
    int width = c.right - (Scrolls() ? kScrollBarWidthPx : 0);
    for (int row = 0; row < Rows() && first_ + row < owner_.Count(); ++row) {
      int index = first_ + row;
      Rect item{1, 1 + row * kItemHeightPx, width - 1, 1 + (row + 1) * kItemHeightPx};
      bool lit = index == highlighted_;
      if (lit) FillBox(dc, item, SystemColour(SysColour::Highlight));
      DrawLabel(dc, owner_.ItemText(index), InflateRect(item, -2, 0),
                SystemColour(lit ? SysColour::HighlightText : SysColour::WindowText),
                gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
    }
    if (Scrolls()) {
      Rect bar{width, 1, c.right - 1, c.bottom - 1};
      FillBox(dc, bar, SystemColour(SysColour::ScrollBar));
      int mid = (bar.top + bar.bottom) / 2;
      Rect up{bar.left, bar.top, bar.right, mid};
      Rect down{bar.left, mid, bar.right, bar.bottom};
      BevelBox(dc, up, true);
      BevelBox(dc, down, true);
      ArrowGlyph(dc, up, false, SystemColour(SysColour::ButtonText));
      ArrowGlyph(dc, down, true, SystemColour(SysColour::ButtonText));
    }
    OutlineBox(dc, c, SystemColour(SysColour::WindowFrame));
  }

 private:
  // The top border pixel belongs to no row. For example, y = 29 gives (29 - 1) / 14 = 2, so the
  // row is first_ + 2.
  int ItemAt(Point p) const {
    if (p.y < 1) return -1;
    int index = first_ + (p.y - 1) / kItemHeightPx;
    return index < owner_.Count() && index < first_ + Rows() ? index : -1;
  }
  void Track(Point p) {
    int index = ItemAt(p);
    if (index >= 0 && index != highlighted_) {
      highlighted_ = index;
      Invalidate();
    }
  }

  DropDownList& owner_;
  int highlighted_ = -1;
  int first_ = 0;
  bool scrolling_ = false;
};

DropDownList::DropDownList() = default;
DropDownList::~DropDownList() = default;

int DropDownList::AddString(std::string_view text) {
  items_.emplace_back(text);
  Invalidate();
  return static_cast<int>(items_.size()) - 1;
}

void DropDownList::ResetContent() {
  items_.clear();
  selection_ = -1;
  Invalidate();
}

// Any index out of range, including a selection of -1, yields the empty string.
const std::string& DropDownList::ItemText(int index) const {
  return index >= 0 && index < Count() ? items_[index] : kNoText;
}

// -1 is accepted and clears the selection.
bool DropDownList::SetSelection(int index) {
  if (index < -1 || index >= Count()) return false;
  selection_ = index;
  Invalidate();
  return true;
}

std::string DropDownList::VisibleText() const { return ItemText(selection_); }

gfx::Colour DropDownList::BackgroundColour() const {
  return SystemColour(IsEnabled() ? SysColour::Window : SysColour::ButtonFace);
}

bool DropDownList::IsListOpen() const { return popup_ && popup_->IsCreated(); }

// The parent hears kDropDown before the popup exists and may destroy the control, so creation is
// checked again. Keys other than the four handled ones return false and travel on, so letters
// still reach OnChar.
void DropDownList::OpenList() {
  if (IsListOpen() || !IsEnabled()) return;
  SetFocus();
  NotifyParent(notify::kDropDown);
  if (!IsCreated()) return;
  popup_ = std::make_unique<ListPopup>(*this);
  popup_->Open();
  System().PushKeyFilter(popup_.get(), [this](const Message& m) {
    if (m.kind != MessageKind::KeyDown || !IsListOpen()) return false;
    if (m.key == key::kUp || m.key == key::kDown) popup_->MoveHighlight(m.key == key::kUp ? -1 : 1);
    else if (m.key == key::kEnter) ChooseEntry(popup_->Highlighted());
    else if (m.key == key::kEscape) CloseList();
    else return false;
    return true;
  });
}

void DropDownList::CloseList() {
  if (!IsListOpen()) return;
  popup_->Destroy();
  Invalidate();
  NotifyParent(notify::kCloseUp);
}

// kCloseUp always comes before kSelectionChange. An invalid index, such as Enter with nothing
// highlighted, or the current entry only closes the list.
void DropDownList::ChooseEntry(int index) {
  bool wasOpen = IsListOpen();
  if (wasOpen) {
    popup_->Destroy();
    Invalidate();
  }
  if (wasOpen) NotifyParent(notify::kCloseUp);
  if (index < 0 || index >= Count() || index == selection_) return;
  SetSelection(index);
  NotifyParent(notify::kSelectionChange);
}

void DropDownList::OnDestroy() {
  if (IsListOpen()) popup_->Destroy();
}

void DropDownList::OnStylusDown(Point) {
  if (IsListOpen()) CloseList();
  else OpenList();
}

// Up and Down stop at the ends. From no selection, either key selects item 0; on an empty list
// Down gives min(-1, 0) = -1, which the next >= 0 test rejects.
void DropDownList::OnKeyDown(int key, bool) {
  int next = selection_;
  if (key == key::kUp) next = std::max(0, selection_ - 1);
  else if (key == key::kDown) next = std::min(Count() - 1, selection_ + 1);
  else return;
  if (next != selection_ && next >= 0) {
    SetSelection(next);
    NotifyParent(notify::kSelectionChange);
  }
}

// Searching from the highlight lets repeated presses of one letter cycle through all entries that
// begin with it.
void DropDownList::OnChar(int ch) {
  // With the list open the letter only moves its highlight; Enter then chooses.
  if (IsListOpen()) {
    int match = NextEntryStartingWith(items_, ch, popup_->Highlighted());
    if (match >= 0) popup_->Highlight(match);
    return;
  }
  int match = NextEntryStartingWith(items_, ch, selection_);
  if (match < 0 || match == selection_) return;
  SetSelection(match);
  NotifyParent(notify::kSelectionChange);
}

// The focus highlight is drawn only while the list is closed. The arrow's bevel is raised when the
// list is closed and pressed in when it is open.
void DropDownList::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  Rect arrow{c.right - kArrowButtonWidthPx, c.top, c.right, c.bottom};
  Rect text{c.left + 3, c.top, arrow.left - 1, c.bottom};
  bool focused = HasFocus() && !IsListOpen();
  gfx::Colour ink = SystemColour(IsEnabled() ? SysColour::WindowText : SysColour::GrayText);
  if (focused) {
    FillBox(dc, Rect{c.left + 2, c.top + 2, arrow.left - 1, c.bottom - 2}, SystemColour(SysColour::Highlight));
    ink = SystemColour(SysColour::HighlightText);
  }
  DrawLabel(dc, ItemText(selection_), text, ink,
            gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
  FillBox(dc, arrow, SystemColour(SysColour::ButtonFace));
  BevelBox(dc, InflateRect(arrow, -1, -1), !IsListOpen());
  VerticalLine(dc, arrow.left, c.top, c.bottom, SystemColour(SysColour::WindowFrame));
  ArrowGlyph(dc, arrow, true, SystemColour(IsEnabled() ? SysColour::ButtonText : SysColour::GrayText));
  OutlineBox(dc, c, SystemColour(SysColour::WindowFrame));
}

}  // namespace ui
