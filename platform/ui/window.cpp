/*
 * Implements the window tree: Create registers the window with the system for a handle and links
 * it under its parent or as a top level, and Destroy tears down children first and then
 * unregisters it. Most changes mark the window for repainting and report it to the system. Post,
 * Send, timers, focus and device contexts check IsCreated first, so they do nothing on a destroyed
 * window. Owner links are stored as handles and resolved on each use, so a destroyed owner reads
 * as none.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/gfx/gfx.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

Window::Window() = default;

// Virtual calls made from here resolve to Window's own handlers, because the derived part of the
// object is already destroyed.
Window::~Window() { Destroy(); }

bool Window::Create(WindowSystem& system, Window* parent, const Rect& rect, std::string_view text,
                    int id, uint32_t style) {
  // A second Create on a live window is refused and changes nothing.
  if (IsCreated()) return false;
  system_ = &system;
  parent_ = parent;
  rect_ = rect;
  text_ = std::string(text);
  id_ = id;
  style_ = style;
  handle_ = system.Register(this);
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    system.AddTopLevel(this);
  }
  // A new window starts out needing paint, so the next compose draws it.
  needsPaint_ = true;
  system.WindowInvalidated(this);
  // A failing OnCreate undoes the creation through Destroy, leaving the window unlinked and
  // without a handle.
  if (!OnCreate()) {
    Destroy();
    return false;
  }
  return true;
}

void Window::Destroy() {
  if (!IsCreated()) return;
  OnDestroy();
  // Children first, newest first, so that each leaves its parent's list itself.
  while (!children_.empty()) {
    Window* child = children_.back();
    child->Destroy();
    // A child normally leaves the list in its own Destroy; one that was never created returns at
    // once, and this pop keeps the loop from meeting it forever.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  system_->Unregister(this);
  DetachFromParent();
  // Clearing the handle last is what makes IsCreated false for every later call.
  handle_ = kNoWindow;
}

void Window::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The parent repaints to cover the area the child occupied.
    parent_->Invalidate();
  }
}

Window* Window::TopLevel() {
  Window* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

Window* Window::Owner() const { return IsCreated() ? system_->Find(owner_) : nullptr; }

bool Window::SetOwner(Window* owner) {
  // Cleared first, so a refused owner leaves the window with no owner rather than the previous
  // one.
  owner_ = kNoWindow;
  if (!owner) return true;
  Window* self = TopLevel();
  // If A owns B and A.SetOwner(B) is called, B's chain reaches A's top level, so the link is
  // refused.
  if (owner->AnyInOwnerChain([self](Window* top) { return top == self; })) return false;
  owner_ = owner->Handle();
  return true;
}

bool Window::AnyInOwnerChain(const std::function<bool(Window*)>& pred) {
  // Chains are acyclic by construction; the bound keeps a walk finite whatever happens.
  size_t steps = IsCreated() ? system_->TopLevels().size() + 1 : 1;
  for (Window* top = TopLevel(); top && steps > 0; --steps) {
    if (pred(top)) return true;
    Window* next = top->Owner();
    // Each owner is raised to its top level, since an owner may be a child control.
    top = next ? next->TopLevel() : nullptr;
  }
  return false;
}

Window* Window::Child(int id) const {
  for (Window* c : children_) {
    if (c->id_ == id) return c;
  }
  return nullptr;
}

void Window::SetText(std::string_view text) {
  // Setting the same text skips the repaint.
  if (text_ == text) return;
  text_ = std::string(text);
  Invalidate();
}

Rect Window::ClientRect() const {
  return Rect{0, 0, gfx::RectWidth(rect_), gfx::RectHeight(rect_)};
}

void Window::Move(const Rect& rect) {
  if (rect == rect_) return;
  // The parent repaints so the area the window leaves is redrawn.
  if (parent_) parent_->Invalidate();
  rect_ = rect;
  Invalidate();
  if (system_) system_->WindowInvalidated(this);
  OnMoved();
}

Point Window::ClientToScreen(Point p) const {
  for (const Window* w = this; w; w = w->parent_) {
    Point origin = w->ClientOrigin();
    // Adds each level's position and client origin: a child at (10, 10) in a top level at (0, 0)
    // with origin (0, 20) maps (5, 5) to (15, 35).
    p.x += w->rect_.left + origin.x;
    p.y += w->rect_.top + origin.y;
  }
  return p;
}

Point Window::ScreenToClient(Point p) const {
  // Valid as an inverse because the mapping is a pure translation.
  Point zero = ClientToScreen(Point{0, 0});
  return Point{p.x - zero.x, p.y - zero.y};
}

bool Window::IsVisible() const {
  for (const Window* w = this; w; w = w->parent_) {
    if (!(w->style_ & kStyleVisible)) return false;
  }
  // A destroyed window counts as invisible even with its visible bit set.
  return IsCreated();
}

void Window::Show(bool show) {
  bool shown = style_ & kStyleVisible;
  if (shown == show) return;
  style_ = show ? (style_ | kStyleVisible) : (style_ & ~kStyleVisible);
  // Focus on a hidden child moves to its parent; a hidden top level keeps it.
  if (!show && IsCreated() && HasFocus() && parent_) parent_->SetFocus();
  if (parent_) parent_->Invalidate();
  Invalidate();
  if (system_) system_->WindowInvalidated(this);
}

void Window::Enable(bool enable) {
  if (IsEnabled() == enable) return;
  style_ = enable ? (style_ & ~kStyleDisabled) : (style_ | kStyleDisabled);
  OnEnableChanged();
  Invalidate();
}

void Window::Invalidate() {
  if (!IsCreated()) return;
  needsPaint_ = true;
  // Children are marked because the parent's background fill paints over them.
  for (Window* c : children_) c->Invalidate();
  system_->WindowInvalidated(this);
}

bool Window::SetTimer(int id, int periodMs) {
  return IsCreated() && system_->SetTimer(handle_, id, periodMs);
}

bool Window::KillTimer(int id) { return IsCreated() && system_->KillTimer(handle_, id); }

void Window::SetFocus() {
  if (IsCreated()) system_->SetFocus(this);
}

bool Window::HasFocus() const { return IsCreated() && system_->Focus() == this; }

gfx::Handle Window::GetDc() { return IsCreated() ? system_->WindowDc(*this) : gfx::kNoHandle; }

void Window::ReleaseDc(gfx::Handle dc) {
  if (dc != gfx::kNoHandle) gfx::DeleteDc(dc);
  // No window is passed, so nothing is marked for repainting and the direct drawing stays until
  // one is.
  if (IsCreated()) system_->WindowInvalidated(nullptr);
}

void Window::Post(Message m) {
  if (!IsCreated()) return;
  // The target is always this window's handle, whatever the caller set.
  m.target = handle_;
  system_->Post(m);
}

void Window::Send(Message m) {
  if (!IsCreated()) return;
  m.target = handle_;
  system_->Send(m);
}

void Window::NotifyParent(int code) {
  if (!parent_ || !IsCreated()) return;
  Message m;
  m.kind = MessageKind::Command;
  m.id = id_;
  m.code = code;
  // source tells the parent which child sent the command; id is the child's own id.
  m.source = handle_;
  parent_->Send(m);
}

gfx::Colour Window::BackgroundColour() const { return SystemColour(SysColour::Window); }

void Window::PaintInto(gfx::Handle dc) {
  // Windows returning false leave the pixels below in place.
  if (PaintsBackground()) {
    gfx::Handle brush = gfx::CreateBrush(BackgroundColour());
    gfx::FillRect(dc, ClientRect(), brush);
    gfx::DeleteObject(brush);
  }
  OnPaint(dc);
}

void Window::HandleMessage(const Message& m) {
  switch (m.kind) {
    case MessageKind::StylusDown: OnStylusDown(m.point); break;
    case MessageKind::StylusMove: OnStylusMove(m.point); break;
    case MessageKind::StylusUp: OnStylusUp(m.point); break;
    case MessageKind::KeyDown: OnKeyDown(m.key, m.shift); break;
    case MessageKind::KeyUp: OnKeyUp(m.key, m.shift); break;
    case MessageKind::Char: OnChar(m.key); break;
    case MessageKind::Command: OnCommand(m.id, m.code, m.source); break;
    case MessageKind::Timer: OnTimer(m.id); break;
    case MessageKind::Close: OnClose(); break;
    case MessageKind::SetFocus: OnSetFocus(); break;
    case MessageKind::KillFocus: OnKillFocus(); break;
  }
}

}  // namespace ui
