/*
 * Implements the window system: a registry of windows by handle, a bottom-to-top list of top-level
 * windows, one queue shared by posted messages and tasks, queued raw input, timers, focus and
 * stylus capture. It paints each top-level window into its own backing bitmap and copies those
 * bitmaps onto one screen bitmap. PumpOne moves cross-thread tasks into the queue, then delivers
 * one queued item, else one input event, else paints, else fires one due timer. RunLoop calls
 * PumpOne and, when nothing is pending, Idle, which presents the screen and waits on the host.
 * Windows call Register, AddTopLevel and Unregister over their lives, and Unregister clears every
 * table that can hold their handle.
 */
#include "platform/ui/window_system.h"

#include <algorithm>

#include "platform/gfx/gfx.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

// A function-local static is initialised on first use; returning a reference lets callers both
// read and replace the current system.
WindowSystem*& CurrentSystem() {
  static WindowSystem* current = nullptr;
  return current;
}


// Converts a corner and a size to left/top/right/bottom form: a 240 by 320 size at (10, 20) gives
// {10, 20, 250, 340}.
Rect RectAt(Point topLeft, Size size) {
  return Rect{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
}

}  // namespace

WindowSystem::WindowSystem(TimeSource& clock, Flavour flavour, Size screen)
    : clock_(clock),
      flavour_(flavour),
      screenSize_(screen) {
  // The previous current system is remembered so the destructor can restore it.
  previousCurrent_ = CurrentSystem();
  CurrentSystem() = this;
}

WindowSystem::~WindowSystem() {
  // Windows still alive belong to their owners; cut them loose from this system.
  for (auto& [handle, window] : windows_) window->handle_ = kNoWindow;
  // Backing bitmaps and the screen bitmap belong to this system and are released here; window
  // objects themselves are not deleted.
  for (auto& [handle, bitmap] : backing_) gfx::DeleteObject(bitmap);
  if (screenBitmap_ != gfx::kNoHandle) gfx::DeleteObject(screenBitmap_);
  // Restores the earlier system only while this one is still the current one.
  if (CurrentSystem() == this) CurrentSystem() = previousCurrent_;
}

WindowSystem* WindowSystem::Current() { return CurrentSystem(); }

Window* WindowSystem::Find(WindowHandle handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second;
}

// Handles start at 1 and only increase, so no handle is reused within one system, and a stale
// handle fails Find instead of reaching another window.
WindowHandle WindowSystem::Register(Window* window) {
  WindowHandle h = nextHandle_++;
  windows_[h] = window;
  return h;
}

// Each table that can hold this handle is cleared, so lookups, timers, key filters, modal checks
// and backing bitmaps no longer reach a destroyed window. The screen is marked dirty because its
// pixels may still show the window.
void WindowSystem::Unregister(Window* window) {
  WindowHandle h = window->Handle();
  windows_.erase(h);
  timers_.KillAllOf(h);
  if (focus_ == h) focus_ = kNoWindow;
  if (capture_ == h) capture_ = kNoWindow;
  std::erase(topLevels_, window);
  std::erase(modalStack_, h);
  std::erase_if(keyFilters_, [&](const KeyFilterEntry& e) { return e.owner == h; });
  if (auto it = backing_.find(h); it != backing_.end()) {
    gfx::DeleteObject(it->second);
    backing_.erase(it);
  }
  screenDirty_ = true;
}

// The window is appended and then raised, so BringToFront places it below any topmost chrome.
void WindowSystem::AddTopLevel(Window* window) {
  topLevels_.push_back(window);
  BringToFront(window);
}

// Removes the window and reinserts it. A topmost window goes to the very end. An ordinary window
// goes just before the first topmost one: raising A in [A, B, Chrome] gives [B, A, Chrome]. A
// window not in the list is ignored.
void WindowSystem::BringToFront(Window* topLevel) {
  auto it = std::find(topLevels_.begin(), topLevels_.end(), topLevel);
  if (it == topLevels_.end()) return;
  topLevels_.erase(it);
  // Ordinary windows stay below the shell's topmost chrome.
  auto pos = topLevels_.end();
  if (!(topLevel->Style() & kStyleTopmost)) {
    pos = std::find_if(topLevels_.begin(), topLevels_.end(),
                       [](Window* w) { return w->Style() & kStyleTopmost; });
  }
  topLevels_.insert(pos, topLevel);
  screenDirty_ = true;
}

Window* WindowSystem::FindTopLevel(std::string_view title) const {
  for (Window* w : topLevels_) {
    if (w->IsVisible() && w->Text() == title) return w;
  }
  return nullptr;
}

Window* WindowSystem::FindTopLevelByClass(std::string_view className, std::string_view title) const {
  for (Window* w : topLevels_) {
    if (w->ClassName() == className && w->Text() == title) return w;
  }
  return nullptr;
}

// Scans from the front and skips topmost chrome, transient pop-ups and modal-blocked windows, so
// while a modal window is open the result lies in its owner chain.
Window* WindowSystem::ActiveWindow() const {
  for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
    Window* w = *it;
    if (w->IsVisible() && !(w->Style() & kStyleTopmost) && !w->IsTransientPopup() && !IsModalBlocked(w)) {
      return w;
    }
  }
  return nullptr;
}

bool WindowSystem::IsModalBlocked(Window* window) const {
  Window* modal = nullptr;
  // Takes the innermost modal entry whose window still exists; handles of destroyed windows are
  // passed over, and with none left nothing is blocked.
  for (auto it = modalStack_.rbegin(); it != modalStack_.rend() && !modal; ++it) modal = Find(*it);
  if (!modal) return false;
  // Reachable: the modal window's own tree, windows it owns, and the shell's chrome.
  return !window->AnyInOwnerChain(
      [modal](Window* top) { return top == modal || (top->Style() & kStyleTopmost); });
}

// Messages and tasks share one deque so that delivery follows posting order; an empty task marks
// an ordinary message.
void WindowSystem::Post(const Message& m) { queue_.push_back(Posted{m, nullptr}); }

void WindowSystem::PostTask(std::function<void()> task) { queue_.push_back(Posted{Message{}, std::move(task)}); }

// Bypasses the queue: the handler runs before Send returns, ahead of anything already posted.
void WindowSystem::Send(const Message& m) { Dispatch(m); }

void WindowSystem::Dispatch(const Message& m) {
  // A message whose target handle no longer resolves is dropped silently.
  if (Window* w = Find(m.target)) w->HandleMessage(m);
}

void WindowSystem::PostFromAnyThread(std::function<void()> task) {
  // This deque is the only state shared across threads; PumpOne drains it under the same lock.
  const std::lock_guard<std::mutex> lock(foreignMutex_);
  foreign_.push_back(std::move(task));
}

bool WindowSystem::PumpOne() {
  {
    // Cross-thread tasks join the end of the main queue, so they run on the loop's thread after
    // whatever was posted before them.
    const std::lock_guard<std::mutex> lock(foreignMutex_);
    for (auto& task : foreign_) queue_.push_back(Posted{Message{}, std::move(task)});
    foreign_.clear();
  }
  // Priority order: queued messages and tasks, then raw input, then painting, then one due timer.
  // Each call makes at most one delivery, so a steady stream of posts holds back input and timers.
  if (!queue_.empty()) {
    Posted p = std::move(queue_.front());
    queue_.pop_front();
    if (p.task) p.task();
    else Dispatch(p.message);
    return true;
  }
  if (!input_.empty()) {
    RawInput in = input_.front();
    input_.pop_front();
    DeliverInput(in);
    return true;
  }
  // Painting runs only when queue and input are empty, and painting alone does not count as work
  // done.
  PaintPending();
  // Work a paint handler posted runs before the system waits for input.
  if (!queue_.empty()) return true;
  // A timer fires only when nothing else is waiting, and only one per call.
  if (auto due = timers_.TakeDue(clock_.NowMs())) {
    Message m;
    m.kind = MessageKind::Timer;
    m.target = due->window;
    m.id = due->id;
    Dispatch(m);
    return true;
  }
  return false;
}

int WindowSystem::PumpPending() {
  int n = 0;
  while (!inputExhausted_ && PumpOne()) ++n;
  return n;
}

// The screen is presented before any wait. With no host there is nothing to wait on, so false is
// returned, which RunLoop treats as exhausted input. The next timer deadline lets the host wake in
// time for it.
bool WindowSystem::Idle() {
  Present();
  if (!host_) return false;
  return host_->WaitForInput(*this, timers_.NextDueMs());
}

void WindowSystem::RunLoop(const std::function<bool()>& done, Window* modalWindow) {
  // While the handle is on the stack, IsModalBlocked confines stylus and keys to this window's
  // owner chain; nested modal loops stack their handles.
  if (modalWindow) modalStack_.push_back(modalWindow->Handle());
  // A quit request ends only a loop without a modal window, so open modal windows finish first, as
  // PostQuit promises.
  while (!inputExhausted_ && !(quitRequested_ && !modalWindow) && !done()) {
    // Nothing pending and no more host input: exhaustion is recorded and quit is requested with
    // code 0, and inputExhausted_ also ends every enclosing loop.
    if (!PumpOne() && !Idle()) {
      inputExhausted_ = true;
      PostQuit(0);
    }
  }
  // Erased by value, so every entry with this handle is removed.
  if (modalWindow) std::erase(modalStack_, modalWindow->Handle());
}

void WindowSystem::PostQuit(int code) {
  // The first quit code wins; later requests are ignored.
  if (quitRequested_) return;
  quitRequested_ = true;
  quitCode_ = code;
}

bool WindowSystem::SetTimer(WindowHandle window, int id, int periodMs) {
  // Timers can be set only for registered windows; Unregister kills them again.
  if (!Find(window)) return false;
  return timers_.Set(window, id, periodMs, clock_.NowMs());
}

bool WindowSystem::KillTimer(WindowHandle window, int id) { return timers_.Kill(window, id); }

void WindowSystem::InjectStylus(StylusAction action, Point screenPoint) {
  RawInput in;
  in.kind = RawInput::Kind::Stylus;
  in.action = action;
  in.point = screenPoint;
  input_.push_back(in);
}

void WindowSystem::InjectKey(int key, bool down, bool shift, bool ctrl) {
  RawInput in;
  in.kind = RawInput::Kind::Key;
  in.key = key;
  in.down = down;
  in.shift = shift;
  in.ctrl = ctrl;
  input_.push_back(in);
}

void WindowSystem::InjectChar(int ch) {
  RawInput in;
  in.kind = RawInput::Kind::Char;
  in.key = ch;
  input_.push_back(in);
}

// Hit test from the front-most top-level window back; the first visible one containing the point
// wins, and the search then descends into its children.
Window* WindowSystem::WindowAt(Point p) const {
  for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
    Window* w = *it;
    if (!w->IsVisible() || !gfx::RectContains(w->WindowRect(), p)) continue;
    // Descend to the front-most child under the point (later children lie on top).
    for (bool descended = true; descended;) {
      descended = false;
      Point local = w->ScreenToClient(p);
      const auto& kids = w->Children();
      for (auto c = kids.rbegin(); c != kids.rend(); ++c) {
        if ((*c)->IsVisible() && !(*c)->IsHitTransparent() &&
            gfx::RectContains((*c)->WindowRect(), local)) {
          w = *c;
          descended = true;
          break;
        }
      }
    }
    return w;
  }
  return nullptr;
}

void WindowSystem::DeliverInput(const RawInput& in) {
  // Stylus input goes to the capture window if there is one; otherwise only a press can choose a
  // target, so moves and releases without capture are dropped.
  if (in.kind == RawInput::Kind::Stylus) {
    lastStylus_ = in.point;
    Window* target = Find(capture_);
    if (!target) {
      if (in.action != StylusAction::Down) return;
      target = WindowAt(in.point);
      if (!target || IsModalBlocked(target)) return;
      // A press on a disabled control goes nowhere.
      for (Window* w = target; w; w = w->Parent()) {
        if (!w->IsEnabled()) return;
      }
      Window* top = target->TopLevel();
      // A press raises its top-level window unless that window is already front-most.
      if (topLevels_.empty() || top != topLevels_.back()) BringToFront(top);
    }
    Message m;
    m.kind = in.action == StylusAction::Down ? MessageKind::StylusDown
             : in.action == StylusAction::Move ? MessageKind::StylusMove
                                               : MessageKind::StylusUp;
    m.target = target->Handle();
    m.point = target->ScreenToClient(in.point);
    // A press sets capture, so later moves and the release reach the same window even outside it;
    // a release clears capture before dispatch.
    if (in.action == StylusAction::Down) capture_ = target->Handle();
    if (in.action == StylusAction::Up) capture_ = kNoWindow;
    Dispatch(m);
    return;
  }
  Message m;
  m.kind = in.kind == RawInput::Kind::Char ? MessageKind::Char
           : in.down ? MessageKind::KeyDown
                     : MessageKind::KeyUp;
  m.key = in.key;
  m.shift = in.shift;
  m.ctrl = in.ctrl;
  Window* active = ActiveWindow();
  // Filters run newest first. The first filter in the active window's owner chain that returns
  // true consumes the key. Filters of other windows are skipped but kept.
  for (auto it = keyFilters_.rbegin(); it != keyFilters_.rend(); ++it) {
    Window* owner = Find(it->owner);
    // A filter of the active window, or of a pop-up it owns (an opened list).
    bool ofActive = owner && owner->AnyInOwnerChain([active](Window* top) { return top == active; });
    if (ofActive && it->filter(m)) return;
  }
  Window* target = Find(focus_);
  // Keys fall back to the active window when there is no focus window or it is modal-blocked.
  if (!target || IsModalBlocked(target)) target = active;
  if (!target) return;
  m.target = target->Handle();
  Dispatch(m);
}

Window* WindowSystem::Focus() const { return Find(focus_); }

void WindowSystem::SetFocus(Window* window) {
  // Null clears focus; setting the window that already has focus sends nothing.
  WindowHandle next = window ? window->Handle() : kNoWindow;
  if (next == focus_) return;
  WindowHandle previous = focus_;
  focus_ = next;
  // KillFocus goes out only if the previous window still exists.
  if (Find(previous)) {
    Message m;
    m.kind = MessageKind::KillFocus;
    m.target = previous;
    Dispatch(m);
  }
  // A KillFocus handler may move focus itself; SetFocus is then not sent, because focus_ no longer
  // equals next.
  if (window && focus_ == next) {
    Message m;
    m.kind = MessageKind::SetFocus;
    m.target = next;
    Dispatch(m);
  }
}

void WindowSystem::SetCapture(Window* window) { capture_ = window ? window->Handle() : kNoWindow; }

void WindowSystem::PushKeyFilter(Window* owner, KeyFilter filter) {
  keyFilters_.push_back(KeyFilterEntry{owner->Handle(), std::move(filter)});
}

void WindowSystem::PopKeyFilter(Window* owner) {
  // Removes only this owner's newest filter; std::next(it).base() turns the reverse iterator into
  // the forward iterator of the same element.
  for (auto it = keyFilters_.rbegin(); it != keyFilters_.rend(); ++it) {
    if (it->owner == owner->Handle()) {
      keyFilters_.erase(std::next(it).base());
      return;
    }
  }
}

gfx::Handle WindowSystem::LoadBitmapResource(int bitmapId) const {
  // Without a loader, every bitmap id gives kNoHandle.
  return bitmapLoader_ ? bitmapLoader_(bitmapId) : gfx::kNoHandle;
}

void WindowSystem::SetDialogColours(gfx::Colour background, gfx::Colour text) {
  dialogColours_ = DialogColours{background, text};
}

gfx::Colour WindowSystem::DialogBackground() const {
  // Unless the program chose its own: white pages on the handheld, grey on the desktop.
  if (dialogColours_) return dialogColours_->background;
  return SystemColour(flavour_ == Flavour::Handheld ? SysColour::Window : SysColour::ButtonFace);
}

gfx::Colour WindowSystem::DialogText() const {
  // Unless the program set dialog colours, text uses the system window text colour on both
  // flavours.
  return dialogColours_ ? dialogColours_->text : SystemColour(SysColour::WindowText);
}

void WindowSystem::WindowInvalidated(Window*) { screenDirty_ = true; }

// The backing bitmap matches the top-level window's full rectangle. A size change discards the old
// bitmap, and a new blank bitmap forces a full repaint. A zero-sized window still gets a 1 by 1
// bitmap.
void WindowSystem::EnsureBackingSurface(Window* topLevel) {
  Size size{gfx::RectWidth(topLevel->WindowRect()), gfx::RectHeight(topLevel->WindowRect())};
  auto it = backing_.find(topLevel->Handle());
  if (it != backing_.end()) {
    if (gfx::BitmapSize(it->second) == size) return;
    gfx::DeleteObject(it->second);
    backing_.erase(it);
  }
  gfx::Handle bitmap = gfx::CreateBitmap(std::max(size.cx, 1), std::max(size.cy, 1));
  backing_[topLevel->Handle()] = bitmap;
  topLevel->Invalidate();
}

namespace {

// The window's client rectangle (or whole rectangle) in its top-level window's
// coordinates, cut to every ancestor's client area.
struct Placement {
  Point origin;
  Rect clip;
};

// Finds where a window's client area (clientArea true) or whole frame lands in its top-level
// window's bitmap. The origin is its screen position minus the top-level window's screen corner: a
// top-level window at (10, 20) whose client starts at screen (12, 40) gives origin (2, 20). The
// clip is the window's own rectangle there, cut by each ancestor's client area.
Placement PlacementOf(Window& window, bool clientArea) {
  Window* top = window.TopLevel();
  Point topScreen{top->WindowRect().left, top->WindowRect().top};
  // A window rectangle is in the parent's client coordinates; a top-level window's frame starts at
  // its bitmap's corner.
  Point screen = clientArea ? window.ClientToScreen(Point{0, 0})
                            : (window.Parent() ? window.Parent()->ClientToScreen(Point{
                                                     window.WindowRect().left, window.WindowRect().top})
                                               : topScreen);
  Placement p;
  p.origin = Point{screen.x - topScreen.x, screen.y - topScreen.y};
  Rect own = clientArea ? window.ClientRect()
                        : Rect{0, 0, gfx::RectWidth(window.WindowRect()),
                               gfx::RectHeight(window.WindowRect())};
  p.clip = gfx::OffsetRect(own, p.origin.x, p.origin.y);
  for (Window* a = window.Parent(); a; a = a->Parent()) {
    Point zero = a->ClientToScreen(Point{0, 0});
    Rect client = gfx::OffsetRect(a->ClientRect(), zero.x - topScreen.x, zero.y - topScreen.y);
    p.clip = gfx::IntersectRects(p.clip, client);
  }
  return p;
}

// Callers delete the returned DC, as PaintTree does.
gfx::Handle DcWithPlacement(gfx::Handle bitmap, const Placement& p) {
  gfx::Handle dc = gfx::CreateSurfaceDc(bitmap);
  gfx::SetOrigin(dc, p.origin);
  gfx::SetClipRect(dc, &p.clip);
  return dc;
}

}  // namespace

// For drawing outside a paint pass: the screen is marked dirty in advance because the caller is
// about to change the bitmap.
gfx::Handle WindowSystem::WindowDc(Window& window) {
  Window* top = window.TopLevel();
  EnsureBackingSurface(top);
  screenDirty_ = true;
  return DcWithPlacement(backing_[top->Handle()], PlacementOf(window, true));
}

// Paints a window when forced or when it needs painting, frame first and then client area, then
// visits its children. A child is forced when its parent repainted, because the parent's painting
// covered it. It is also forced when an earlier sibling that repainted overlaps it, because later
// children lie on top.
void WindowSystem::PaintTree(Window* window, bool force) {
  if (!window->IsVisible()) return;
  bool paintThis = force || window->NeedsPaint();
  if (paintThis) {
    gfx::Handle bitmap = backing_[window->TopLevel()->Handle()];
    gfx::Handle frameDc = DcWithPlacement(bitmap, PlacementOf(*window, false));
    window->PaintFrame(frameDc);
    gfx::DeleteDc(frameDc);
    gfx::Handle dc = DcWithPlacement(bitmap, PlacementOf(*window, true));
    window->PaintInto(dc);
    gfx::DeleteDc(dc);
    window->MarkPainted();
    screenDirty_ = true;
  }
  // Children are copied because a paint handler may create or destroy windows.
  std::vector<WindowHandle> kids;
  for (Window* c : window->Children()) kids.push_back(c->Handle());
  std::vector<Rect> repainted;
  for (WindowHandle h : kids) {
    Window* c = Find(h);
    if (!c) continue;
    // Sibling rectangles share this window's client coordinates, so a non-empty intersection means
    // an earlier repainted sibling covered part of this child.
    bool overlapped = std::any_of(repainted.begin(), repainted.end(), [&](const Rect& r) {
      return !gfx::RectIsEmpty(gfx::IntersectRects(r, c->WindowRect()));
    });
    bool childNeeds = paintThis || overlapped || c->NeedsPaint();
    PaintTree(c, paintThis || overlapped);
    // childNeeds is computed before the recursive call clears the child's need to paint.
    if (childNeeds && c->IsVisible()) repainted.push_back(c->WindowRect());
  }
}

void WindowSystem::PaintPending() {
  // Observers run first, so changes they make are painted in this same pass.
  for (auto& observer : paintObservers_) observer();
  // Handles are copied because paint handlers may create or destroy top-level windows.
  std::vector<WindowHandle> tops;
  for (Window* w : topLevels_) tops.push_back(w->Handle());
  for (WindowHandle h : tops) {
    Window* w = Find(h);
    if (!w || !w->IsVisible()) continue;
    EnsureBackingSurface(w);
    PaintTree(w, false);
  }
}

// Paints pending work first. Only when something changed is the screen refilled with the desktop
// colour and each visible top-level bitmap copied in z-order, bottom first, so front windows
// overwrite those behind.
const gfx::Surface& WindowSystem::ComposeScreen() {
  PaintPending();
  if (screenBitmap_ == gfx::kNoHandle) {
    screenBitmap_ = gfx::CreateBitmap(screenSize_.cx, screenSize_.cy);
  }
  gfx::Surface& screen = *gfx::BitmapSurface(screenBitmap_);
  if (!screenDirty_) return screen;
  std::fill(screen.pixels.begin(), screen.pixels.end(), SystemColour(SysColour::Desktop));
  for (Window* w : topLevels_) {
    if (!w->IsVisible()) continue;
    auto it = backing_.find(w->Handle());
    if (it == backing_.end()) continue;
    const gfx::Surface& src = *gfx::BitmapSurface(it->second);
    Rect r = w->WindowRect();
    // Clipped to the screen: a window 100 pixels wide at left -30 copies its bitmap's columns 30
    // to 99 into screen columns 0 to 69.
    Rect visible = gfx::IntersectRects(RectAt(Point{r.left, r.top}, Size{src.width, src.height}),
                                       gfx::SurfaceBounds(screen));
    for (int y = visible.top; y < visible.bottom; ++y) {
      const gfx::Colour* from = &src.pixels[static_cast<size_t>(y - r.top) * src.width + (visible.left - r.left)];
      std::copy(from, from + gfx::RectWidth(visible), &screen.pixels[static_cast<size_t>(y) * screen.width + visible.left]);
    }
  }
  // The filter runs on the finished composition, so it affects the desktop and all windows alike.
  if (screenFilter_) screenFilter_(screen);
  screenDirty_ = false;
  // A new composition is one the host has not been given yet.
  hostBehind_ = true;
  return screen;
}

void WindowSystem::SetScreenFilter(ScreenFilter filter) {
  screenFilter_ = std::move(filter);
  screenDirty_ = true;
}

void WindowSystem::RepaintAll() {
  for (Window* w : topLevels_) w->Invalidate();
  screenDirty_ = true;
}

// Hands the screen to the host only when the composition has changed since the host last received
// it.
void WindowSystem::Present() {
  // A screen nobody sees is composed when asked for, not every time the system is idle.
  if (host_ && !host_->ShowsScreen()) return PaintPending();
  const gfx::Surface& screen = ComposeScreen();
  // With no host, the screen is still composed so that it can be captured.
  if (!host_ || !hostBehind_) return;
  host_->Present(screen);
  hostBehind_ = false;
}

}  // namespace ui
