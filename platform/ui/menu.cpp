/*
 * Builds menu item trees and shows them as popup windows, one per open level, linked upward
 * through parentMenu_ and downward through child_ from the root. The root takes the stylus capture
 * and an Escape key filter. Every stylus event, whichever popup receives it, is resolved against
 * the whole chain from the root, so the highlight follows the stylus across levels. Releasing on a
 * submenu item opens the next level, releasing on a command item closes the chain and posts the
 * command to the target window, and a tap outside closes everything.
 */
#include "platform/ui/menu.h"

#include <algorithm>

#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
constexpr int kItemHeightPx = 18;
constexpr int kSeparatorHeightPx = 7;
constexpr int kCheckColumnPx = 16;
constexpr int kArrowColumnPx = 14;
constexpr int kTextRightPadPx = 8;
}  // namespace

MenuItem MenuCommand(std::string text, int command) {
  MenuItem item;
  item.text = std::move(text);
  item.command = command;
  return item;
}

MenuItem MenuSeparator() {
  MenuItem item;
  item.separator = true;
  return item;
}

MenuItem MenuSubmenu(std::string text, std::vector<MenuItem> items) {
  MenuItem item;
  item.text = std::move(text);
  item.submenu = std::move(items);
  return item;
}

// Searches depth first in item order, so the first command item with that id wins; separators and
// submenu entries are never returned.
MenuItem* FindMenuItem(std::vector<MenuItem>& items, int command) {
  for (MenuItem& item : items) {
    if (!item.separator && !item.IsSubmenu() && item.command == command) return &item;
    if (MenuItem* inner = FindMenuItem(item.submenu, command)) return inner;
  }
  return nullptr;
}

// The target sees each level's items first and may change them; each command item is then offered
// to OnUpdateCommand, and its answer is kept only when that returns true.
void UpdateMenuItems(Window& target, std::vector<MenuItem>& items) {
  target.OnInitMenu(items);
  for (MenuItem& item : items) {
    if (item.separator) continue;
    if (item.IsSubmenu()) {
      UpdateMenuItems(target, item.submenu);
      continue;
    }
    CommandState state;
    state.id = item.command;
    state.enabled = !item.greyed;
    state.checked = item.checked;
    if (target.OnUpdateCommand(state)) {
      item.greyed = !state.enabled;
      item.checked = state.checked;
    }
  }
}

MenuPopup::MenuPopup(std::vector<MenuItem> items, WindowHandle target, MenuPopup* parentMenu)
    : items_(std::move(items)), target_(target), parentMenu_(parentMenu) {}

MenuPopup::~MenuPopup() { Destroy(); }

bool MenuPopup::Open(WindowSystem& system, Point anchor, bool upwards, Window* owner) {
  int width = 0;
  int height = 2;
  for (const MenuItem& item : items_) {
    // Height is two pixels of frame plus each row; width is the widest text plus the check, arrow
    // and padding columns and the frame.
    height += item.separator ? kSeparatorHeightPx : kItemHeightPx;
    width = std::max(width, TextSize(item.text).cx);
  }
  width += kCheckColumnPx + kArrowColumnPx + kTextRightPadPx + 2;
  Size screen = system.ScreenSize();
  // Keeps the popup on screen: e.g. a 100-wide popup anchored at x 200 on a 240-wide screen moves
  // to x 140, and one wider than the screen starts at 0.
  int x = std::clamp(anchor.x, 0, std::max(0, screen.cx - width));
  int y = upwards ? anchor.y - height : anchor.y;
  y = std::clamp(y, 0, std::max(0, screen.cy - height));
  if (!Create(system, nullptr, Rect{x, y, x + width, y + height}, "", 0, kStyleVisible)) return false;
  SetOwner(owner);
  system.SetCapture(this);
  // Escape closes the open menu, submenus and all, as a tap outside does.
  if (!parentMenu_) {
    // Only the root installs the filter, so one Escape closes every level; the filter returns true
    // only for an Escape message that is not a key-up.
    system.PushKeyFilter(this, [this](const Message& m) {
      const bool escape = m.key == key::kEscape && m.kind != MessageKind::KeyUp;
      if (escape) CloseAll();
      return escape;
    });
  }
  return true;
}

MenuPopup* MenuPopup::Root() {
  MenuPopup* p = this;
  while (p->parentMenu_) p = p->parentMenu_;
  return p;
}

void MenuPopup::CloseAll() {
  MenuPopup* root = Root();
  if (root->child_) root->child_->Destroy();
  root->Destroy();
}

void MenuPopup::OnDestroy() {
  if (!onClosed_) return;
  // The callback is moved out and cleared before it runs, so it runs at most once even if it leads
  // to another Destroy.
  auto onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  onClosed();
}

Rect MenuPopup::ItemRect(int index) const {
  int y = 1;
  for (int i = 0; i < index; ++i) y += items_[i].separator ? kSeparatorHeightPx : kItemHeightPx;
  int h = items_[index].separator ? kSeparatorHeightPx : kItemHeightPx;
  return Rect{1, y, ClientRect().right - 1, y + h};
}

int MenuPopup::ItemAt(Point screen) const {
  Point p = ScreenToClient(screen);
  if (!gfx::RectContains(ClientRect(), p)) return -1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    // A separator under the point counts as no item, so it is never highlighted or chosen.
    if (gfx::RectContains(ItemRect(i), p)) return items_[i].separator ? -1 : i;
  }
  return -1;
}

MenuPopup* MenuPopup::PopupAt(Point screen) {
  // Checks this popup and then each child down the chain; a popup not yet created is passed over.
  for (MenuPopup* p = this; p; p = p->child_.get()) {
    if (p->IsCreated() && gfx::RectContains(p->WindowRect(), screen)) {
      // A deeper submenu lies on top of its parent.
      MenuPopup* deeper = p->child_ ? p->child_->PopupAt(screen) : nullptr;
      return deeper ? deeper : p;
    }
  }
  return nullptr;
}

void MenuPopup::Track(Point screen) {
  MenuPopup* p = Root()->PopupAt(screen);
  if (!p) return;
  int index = p->ItemAt(screen);
  // Only the popup under the stylus changes its highlight, so a parent keeps its submenu item lit
  // while the stylus is in the child.
  if (index != p->highlighted_) {
    p->highlighted_ = index;
    p->Invalidate();
  }
}

void MenuPopup::OnStylusDown(Point p) {
  Point screen = ClientToScreen(p);
  // A stylus down outside every open popup closes the whole chain.
  if (!Root()->PopupAt(screen)) {
    CloseAll();
    return;
  }
  Track(screen);
}

void MenuPopup::OnStylusMove(Point p) { Track(ClientToScreen(p)); }

void MenuPopup::OnStylusUp(Point p) {
  Point screen = ClientToScreen(p);
  MenuPopup* popup = Root()->PopupAt(screen);
  int index = popup ? popup->ItemAt(screen) : -1;
  if (index < 0) {
    System().SetCapture(Root());  // stays open until a choice or a tap outside
    return;
  }
  // The item is chosen in the popup under the stylus, which need not be the popup that received
  // the event.
  popup->Choose(index);
}

void MenuPopup::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  const MenuItem& item = items_[index];
  // Separators and greyed items keep the menu open and give the capture back to the root.
  if (item.separator || item.greyed) {
    System().SetCapture(Root());
    return;
  }
  if (item.IsSubmenu()) {
    highlighted_ = index;
    Invalidate();
    // A submenu already open from this level is replaced by the new one.
    if (child_) child_->Destroy();
    child_ = std::make_unique<MenuPopup>(item.submenu, target_, this);
    Rect r = ItemRect(index);
    Point anchor = ClientToScreen(Point{r.right, r.top});
    child_->Open(System(), anchor, false, Owner());
    // Submenus that do not fit to the right go to the left of their parent.
    if (child_->WindowRect().left < WindowRect().right && WindowRect().left > gfx::RectWidth(child_->WindowRect())) {
      Rect c = child_->WindowRect();
      int w = gfx::RectWidth(c);
      child_->Move(Rect{WindowRect().left - w, c.top, WindowRect().left, c.bottom});
    }
    System().SetCapture(Root());
    return;
  }
  // Command, target and system are read into locals before CloseAll, so the message is built
  // without going back to the closed popups.
  int command = item.command;
  WindowHandle target = target_;
  WindowSystem& system = System();
  CloseAll();
  Message m;
  m.kind = MessageKind::Command;
  m.id = command;
  m.code = notify::kClicked;
  m.target = target;
  // Posted rather than handled here, so the command is dispatched after the menu has closed.
  system.Post(m);
}

// One line per item, with markers for submenus, ticks and the greyed state, and '-' for a
// separator.
std::string MenuPopup::VisibleText() const {
  std::string all;
  for (const MenuItem& item : items_) {
    if (!all.empty()) all += "\n";
    if (item.separator) {
      all += "-";
      continue;
    }
    all += item.text;
    if (item.IsSubmenu()) all += " >";
    if (item.checked) all += " [checked]";
    if (item.greyed) all += " [greyed]";
  }
  return all;
}

gfx::Colour MenuPopup::BackgroundColour() const { return SystemColour(SysColour::Menu); }

void MenuPopup::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  OutlineBox(dc, c, SystemColour(SysColour::WindowFrame));
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const MenuItem& item = items_[i];
    Rect r = ItemRect(i);
    if (item.separator) {
      int y = (r.top + r.bottom) / 2;
      HorizontalLine(dc, r.left + 2, r.right - 2, y, SystemColour(SysColour::ButtonShadow));
      continue;
    }
    // A greyed item is never highlighted, even under the stylus.
    bool lit = i == highlighted_ && !item.greyed;
    if (lit) FillBox(dc, r, SystemColour(SysColour::Highlight));
    gfx::Colour ink = item.greyed ? SystemColour(SysColour::GrayText)
                      : lit       ? SystemColour(SysColour::HighlightText)
                                  : SystemColour(SysColour::MenuText);
    if (item.checked) {
      // A tick in the check column.
      int x = r.left + 4, y = r.top + 8;
      // The tick is a three-step stroke down to the right, then a five-step stroke up to the right
      // starting three pixels over.
      for (int k = 0; k < 3; ++k) FillBox(dc, Rect{x + k, y + k, x + k + 1, y + k + 2}, ink);
      for (int k = 0; k < 5; ++k) FillBox(dc, Rect{x + 3 + k, y + 1 - k, x + 4 + k, y + 3 - k}, ink);
    }
    Rect text{r.left + kCheckColumnPx, r.top, r.right - kArrowColumnPx, r.bottom};
    DrawLabel(dc, item.text, text, ink, gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextExpandTabs);
    if (item.IsSubmenu()) {
      // A small arrow pointing right.
      int ax = r.right - kArrowColumnPx / 2 - 1;
      int ay = (r.top + r.bottom) / 2;
      // Each column of the arrow is two pixels shorter than the one before, narrowing from 7
      // pixels to 1 at the tip.
      for (int k = 0; k < 4; ++k) VerticalLine(dc, ax + k, ay - 3 + k, ay + 4 - k, ink);
    }
  }
}

}  // namespace ui
