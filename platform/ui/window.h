#pragma once
// A window: a rectangle in its parent's client area (a top-level window: on the
// screen) with an id, a text, children, and handlers for the messages it receives.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/handle.h"
#include "platform/ui/message.h"
#include "platform/ui/types.h"

namespace ui {

class WindowSystem;
struct MenuItem;

// Style bits common to every window; controls add their own above bit 16.
inline constexpr uint32_t kStyleVisible = 1u << 0;
inline constexpr uint32_t kStyleDisabled = 1u << 1;
inline constexpr uint32_t kStyleTabStop = 1u << 2;
inline constexpr uint32_t kStyleGroup = 1u << 3;     // first control of a group (radio buttons, tab order)
inline constexpr uint32_t kStyleBorder = 1u << 4;    // thin frame drawn by the window itself
inline constexpr uint32_t kStyleCaption = 1u << 5;   // desktop title bar with a close box and system menu
inline constexpr uint32_t kStyleTopmost = 1u << 6;   // shell chrome: stays above ordinary top-level windows

// The state a command's update handler sets (menu check marks, greyed items).
struct CommandState {
  int id = 0;
  bool enabled = true;
  bool checked = false;
  bool handled = false;  // some handler took responsibility for the id
  void Enable(bool on) { enabled = on; handled = true; }
  void Check(bool on) { checked = on; handled = true; }
};

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // rect: in the parent's client coordinates, or on the screen for a top-level window
  // (parent nullptr). A top-level window gets its own backing surface.
  bool Create(WindowSystem& system, Window* parent, const Rect& rect, std::string_view text,
              int id = 0, uint32_t style = kStyleVisible);
  void Destroy();
  bool IsCreated() const { return handle_ != kNoWindow; }

  WindowHandle Handle() const { return handle_; }
  WindowSystem& System() const { return *system_; }
  Window* Parent() const { return parent_; }
  Window* TopLevel();
  // A top-level window's owner (a dialog's owner, a drop-down's control): stays
  // reachable while the owner is modal, and closes with it.
  Window* Owner() const;
  // Owner chains never loop: an owner whose chain leads back to this window is
  // refused and the window is left without one (false).
  bool SetOwner(Window* owner);
  // True when pred holds for this window's top level or a top level up its owner
  // chain. The walk is bounded by the number of top-level windows.
  bool AnyInOwnerChain(const std::function<bool(Window*)>& pred);
  const std::vector<Window*>& Children() const { return children_; }
  // The direct child with this id (the first one), or nullptr.
  Window* Child(int id) const;
  int Id() const { return id_; }
  uint32_t Style() const { return style_; }
  void SetStyle(uint32_t style) { style_ = style; Invalidate(); }

  const std::string& Text() const { return text_; }
  virtual void SetText(std::string_view text);

  // Where the window lies in its parent's client area (top-level: on the screen).
  Rect WindowRect() const { return rect_; }
  // The client area in the window's own coordinates; (0, 0) is its top-left.
  virtual Rect ClientRect() const;
  // Offset of the client area's (0, 0) from the window's top-left (title bars).
  virtual Point ClientOrigin() const { return Point{0, 0}; }
  void Move(const Rect& rect);
  Point ClientToScreen(Point p) const;
  Point ScreenToClient(Point p) const;

  bool IsVisible() const;  // shown, and so are all its ancestors
  void Show(bool show);
  bool IsEnabled() const { return !(style_ & kStyleDisabled); }
  void Enable(bool enable);

  // Schedules a repaint of the whole window and its children.
  void Invalidate();
  bool NeedsPaint() const { return needsPaint_; }

  // Timers deliver Timer messages to this window (period 0: the platform minimum).
  bool SetTimer(int id, int periodMs);
  bool KillTimer(int id);

  void SetFocus();
  bool HasFocus() const;
  virtual bool AcceptsFocus() const { return false; }
  // Menus, opened lists and tooltips: never the active window.
  virtual bool IsTransientPopup() const { return false; }
  // False for windows that draw over what lies below (group boxes).
  virtual bool PaintsBackground() const { return true; }
  // Windows the stylus passes through to what lies below (group boxes, labels).
  virtual bool IsHitTransparent() const { return false; }

  // A device context that draws straight onto the window's client area (clipped to
  // it); release it with ReleaseDc. The drawing lasts until the window repaints.
  gfx::Handle GetDc();
  void ReleaseDc(gfx::Handle dc);

  // Post a message to this window / deliver one now.
  void Post(Message m);
  void Send(Message m);
  // Sends a command notification to the parent (id = this window's id).
  void NotifyParent(int code);

  // Kind of window, for script dumps ("Button", "Edit", ...).
  virtual std::string ClassName() const { return "Window"; }
  // The text a user would read on the window (controls may show more than Text()).
  virtual std::string VisibleText() const { return text_; }

  // Message dispatch; subclasses usually override the typed handlers below.
  virtual void HandleMessage(const Message& m);

  // Command routing: true when handled. The default passes nothing on.
  virtual bool OnCommand(int id, int code, WindowHandle source) { return false; }
  // Update handlers for menu items and buttons: true when a handler took the id.
  virtual bool OnUpdateCommand(CommandState& state) { return false; }
  // A menu of this window is about to open: the items may be rewritten.
  virtual void OnInitMenu(std::vector<MenuItem>& items) {}

  // Background of the client area, filled before OnPaint.
  virtual gfx::Colour BackgroundColour() const;

  // Paints the window (background, OnPaint) into dc, which is set up for its client area.
  void PaintInto(gfx::Handle dc);

 protected:
  // The text itself, for controls that edit it in place (a copy per typed character
  // would make typing quadratic); call Invalidate after changing it.
  std::string& MutableText() { return text_; }

  virtual bool OnCreate() { return true; }
  // The window's rectangle changed (Move): lay out children.
  virtual void OnMoved() {}
  virtual void OnDestroy() {}
  virtual void OnPaint(gfx::Handle dc) {}
  // Non-client decoration (borders, title bars), in window coordinates.
  virtual void PaintFrame(gfx::Handle dc) {}
  virtual void OnStylusDown(Point p) {}
  virtual void OnStylusMove(Point p) {}
  virtual void OnStylusUp(Point p) {}
  virtual void OnKeyDown(int key, bool shift) {}
  virtual void OnKeyUp(int key, bool shift) {}
  virtual void OnChar(int ch) {}
  virtual void OnTimer(int id) {}
  virtual void OnClose() { Destroy(); }
  virtual void OnSetFocus() {}
  virtual void OnKillFocus() {}
  virtual void OnEnableChanged() {}

 private:
  friend class WindowSystem;
  void DetachFromParent();
  void MarkPainted() { needsPaint_ = false; }

  WindowSystem* system_ = nullptr;
  Window* parent_ = nullptr;
  std::vector<Window*> children_;
  WindowHandle handle_ = kNoWindow;
  WindowHandle owner_ = kNoWindow;
  Rect rect_;
  std::string text_;
  int id_ = 0;
  uint32_t style_ = 0;
  bool needsPaint_ = false;
};

}  // namespace ui
