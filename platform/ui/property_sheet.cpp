/*
 * Runs a set of pages owned by the caller as one dialog, with a tab strip along its bottom.
 * SetActivePage is the one path for changing pages; it serves taps and choices on the tab strip as
 * well as the sheet itself. It asks the page in front to let go, makes the next page on first use,
 * and only then swaps visibility and active_. OK and Cancel reach every page that has been made;
 * pages never shown are not told.
 */
#include "platform/ui/property_sheet.h"

#include <algorithm>

#include "platform/ui/paint_util.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
constexpr int kTabHeightPx = 20;
constexpr int kTabPadPx = 8;

DialogTemplate SheetTemplate(std::string caption) {
  DialogTemplate t;
  t.caption = std::move(caption);
  return t;
}
}  // namespace

PropertySheet::PropertySheet(std::string caption, Window* owner) : Dialog(SheetTemplate(std::move(caption)), owner) {
  keepsMenuBar_ = false;
}

PropertySheet::~PropertySheet() { Destroy(); }

Size PropertySheet::ClientSizePx() const {
  // Large enough for the largest page and the tabs (captioned sheets on the desktop).
  Size size{0, 0};
  for (PropertyPage* p : pages_) {
    size.cx = std::max(size.cx, DialogUnitsToPixelsX(p->Template().widthDu));
    size.cy = std::max(size.cy, DialogUnitsToPixelsY(p->Template().heightDu));
  }
  // With no pages this is 0 by 20, the tab strip alone.
  return Size{size.cx, size.cy + kTabHeightPx};
}

bool PropertySheet::OnInitDialog() {
  // The tabs run along the bottom edge of the sheet, below the pages.
  int bottom = ClientRect().bottom;
  tabs_ = std::make_unique<TabStrip>(*this);
  tabs_->Create(System(), this, Rect{0, bottom - kTabHeightPx, ClientRect().right, bottom}, "", kTabStripId,
                kStyleVisible);
  // active_ is cleared so that SetActivePage(0) does not treat page 0 as already in front.
  active_ = -1;
  if (!pages_.empty()) SetActivePage(0);
  return false;
}

bool PropertySheet::SetActivePage(int index) {
  // An out-of-range index gives false; the page already in front gives true and nothing is done.
  if (index < 0 || index >= PageCount() || index == active_) return index == active_;
  if (PropertyPage* current = ActivePage()) {
    if (!current->OnKillActive()) return false;
  }
  PropertyPage* next = pages_[index];
  if (!next->IsMade()) {
    // A new page is made hidden and runs its initialisation before OnSetActive. It stays made even
    // if OnSetActive then refuses.
    if (!next->CreateAsChild(*this, Point{0, 0})) return false;
    next->Show(false);
    next->InitPage();
  }
  // If the new page refuses, the old page, already checked by OnKillActive, stays in front and
  // active_ is unchanged.
  if (!next->OnSetActive()) return false;
  if (PropertyPage* current = ActivePage()) current->Show(false);
  active_ = index;
  next->Show(true);
  next->NextControl(false);
  if (tabs_) tabs_->Invalidate();
  return true;
}

void PropertySheet::OnOK() {
  // A failed check on the page in front leaves the sheet open; the pages behind it are not checked
  // again.
  if (PropertyPage* current = ActivePage(); current && !current->OnKillActive()) return;
  for (PropertyPage* p : pages_) {
    if (p->IsMade()) p->OnPageOK();
  }
  EndDialog(kIdOk);
}

void PropertySheet::OnCancel() {
  for (PropertyPage* p : pages_) {
    if (p->IsMade()) p->OnPageCancel();
  }
  EndDialog(kIdCancel);
}

void PropertySheet::OnDestroy() {
  // The pages belong to the caller; they leave with the sheet's window.
  for (PropertyPage* p : pages_) p->Destroy();
  if (tabs_) tabs_->Destroy();
  active_ = -1;
  Dialog::OnDestroy();
}

bool PropertySheet::HandleDialogKey(const Message& m) {
  if (m.kind == MessageKind::KeyDown && m.key == key::kTab) {
    if (PropertyPage* page = ActivePage()) page->NextControl(m.shift);
    // Tab is always consumed, even with no page in front, and passed to the active page with the
    // Shift state, so it never reaches the dialog's own key handling.
    return true;
  }
  return Dialog::HandleDialogKey(m);
}

Rect TabStrip::TabRect(int index) const {
  // Tabs sit side by side, each as wide as its caption plus 8 px on either side. Captions of 30
  // and 40 px give tab 0 from 0 to 46 and tab 1 from 46 to 102. A negative index gives an empty
  // rect.
  int x = 0;
  for (int i = 0; i <= index; ++i) {
    int w = TextSize(sheet_.Page(i)->Caption()).cx + 2 * kTabPadPx;
    if (i == index) return Rect{x, 0, x + w, kTabHeightPx};
    x += w;
  }
  return Rect{};
}

std::string TabStrip::VisibleText() const {
  std::string all;
  for (int i = 0; i < sheet_.PageCount(); ++i) {
    all += (i ? " | " : "") + sheet_.Page(i)->Caption();
    if (i == sheet_.ActiveIndex()) all += " [active]";
  }
  return all;
}

gfx::Colour TabStrip::BackgroundColour() const { return SystemColour(SysColour::ButtonFace); }

void TabStrip::OnStylusDown(Point p) {
  for (int i = 0; i < sheet_.PageCount(); ++i) {
    if (gfx::RectContains(TabRect(i), p)) {
      sheet_.SetActivePage(i);
      return;
    }
  }
}

void TabStrip::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  gfx::Colour frame = SystemColour(SysColour::WindowFrame);
  HorizontalLine(dc, 0, c.right, 0, frame);
  for (int i = 0; i < sheet_.PageCount(); ++i) {
    Rect r = TabRect(i);
    bool active = i == sheet_.ActiveIndex();
    // The tab in front joins its page: white, open at the top.
    if (active) FillBox(dc, Rect{r.left + 1, 0, r.right - 1, r.bottom - 1}, SystemColour(SysColour::Window));
    // The side lines of tabs behind start 2 px lower, so the tab in front stands taller.
    VerticalLine(dc, r.left, active ? 0 : 2, r.bottom - 1, frame);
    VerticalLine(dc, r.right - 1, active ? 0 : 2, r.bottom - 1, frame);
    HorizontalLine(dc, r.left, r.right, r.bottom - 1, frame);
    DrawLabel(dc, sheet_.Page(i)->Caption(), r, SystemColour(SysColour::WindowText),
              gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine,
              active ? DialogBoldFont() : DialogFont());
  }
}

}  // namespace ui
