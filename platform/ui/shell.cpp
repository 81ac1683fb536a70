/*
 * Builds the handheld shell's top-level windows: a visible taskbar strip across the top, an
 * input-panel button in the bottom-right corner and a keyboard panel just above the menu bar. It
 * also keeps a process-wide pointer to the newest live Shell. The taskbar is refreshed through a
 * paint observer registered with the window system, which pulls the active window's title, the
 * clock text and whether a full-screen dialog is active, and repaints only on change. A tap on the
 * taskbar's "ok" area sends an OK command to that dialog, and a tap on the button toggles the
 * keyboard panel. FullScreen hides or shows these windows from request flags.
 */
#include "platform/ui/shell.h"

#include "platform/ui/dialog.h"
#include "platform/ui/input_panel.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// A function-local static, so the pointer exists before any Shell is made; each constructor pushes
// itself here and keeps the old value in previous_.
Shell*& CurrentShell() {
  static Shell* current = nullptr;
  return current;
}
constexpr int kOkButtonWidthPx = 26;
constexpr int kClockWidthPx = 40;
constexpr int kSipButtonWidthPx = 26;
constexpr int kStartGlyphWidthPx = 24;

// A full-screen dialog (not a captioned box) is accepted from the taskbar.
Dialog* FullScreenDialog(Window* w) {
  // The cast yields null both for non-dialogs and for a null window, so callers pass
  // ActiveWindow() straight in.
  auto* d = dynamic_cast<Dialog*>(w);
  return d && !d->IsCaptioned() ? d : nullptr;
}
}  // namespace

class TaskbarWindow : public Window {
 public:
  explicit TaskbarWindow(Shell& shell) : shell_(shell) {}
  std::string ClassName() const override { return "Taskbar"; }
  std::string VisibleText() const override {
    // For example, title "Notes" with a full-screen dialog and clock "14:05" gives "Notes | ok |
    // 14:05".
    return title_ + (okShown_ ? " | ok" : "") + " | " + clock_;
  }
  gfx::Colour BackgroundColour() const override { return SystemColour(SysColour::ActiveCaption); }

  // Picks up a new active window, time or dialog state.
  void Refresh() {
    Window* active = System().ActiveWindow();
    std::string title = active ? active->Text() : "";
    bool ok = FullScreenDialog(active) != nullptr;
    std::string clock = shell_.ClockText();
    // Only a change invalidates, so a paint pass with nothing new does not queue another repaint
    // of the taskbar.
    if (title != title_ || ok != okShown_ || clock != clock_) {
      title_ = title;
      okShown_ = ok;
      clock_ = clock;
      Invalidate();
    }
  }

 protected:
  void OnPaint(gfx::Handle dc) override {
    Rect c = ClientRect();
    gfx::Colour ink = SystemColour(SysColour::CaptionText);
    // The start flag: four small squares.
    int fx = 5, fy = 7;
    FillBox(dc, Rect{fx, fy, fx + 6, fy + 5}, ink);
    FillBox(dc, Rect{fx + 7, fy, fx + 13, fy + 5}, ink);
    FillBox(dc, Rect{fx, fy + 6, fx + 6, fy + 11}, ink);
    FillBox(dc, Rect{fx + 7, fy + 6, fx + 13, fy + 11}, ink);
    // Laid out from the right edge: the ok box, then the clock, then the title. On a 240 px screen
    // with ok shown, ok spans 212 to 238, the clock 170 to 208 and the title 24 to 168.
    int right = c.right;
    if (okShown_) {
      Rect ok{right - kOkButtonWidthPx - 2, 4, right - 2, c.bottom - 4};
      OutlineBox(dc, ok, ink);
      DrawLabel(dc, "ok", ok, ink, gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine, DialogBoldFont());
      right = ok.left - 2;
    }
    Rect clock{right - kClockWidthPx, 0, right - 2, c.bottom};
    DrawLabel(dc, clock_, clock, ink, gfx::kTextRight | gfx::kTextVCentre | gfx::kTextSingleLine);
    Rect title{kStartGlyphWidthPx, 0, clock.left - 2, c.bottom};
    DrawLabel(dc, title_, title, ink, gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix,
              DialogBoldFont());
  }
  void OnStylusUp(Point p) override {
    // The hit test uses the same left edge as the ok box but accepts any height. The active window
    // is looked up again because it may have changed since the last Refresh.
    if (!okShown_ || p.x < ClientRect().right - kOkButtonWidthPx - 2) return;
    if (Dialog* d = FullScreenDialog(System().ActiveWindow())) {
      Message m;
      m.kind = MessageKind::Command;
      m.id = kIdOk;
      m.code = notify::kClicked;
      // Sent as if the dialog's own OK button had been clicked: id kIdOk with code kClicked.
      d->Send(m);
    }
  }

 private:
  Shell& shell_;
  std::string title_;
  std::string clock_;
  bool okShown_ = false;
};

class SipButtonWindow : public Window {
 public:
  explicit SipButtonWindow(Shell& shell) : shell_(shell) {}
  std::string ClassName() const override { return "InputPanelButton"; }
  gfx::Colour BackgroundColour() const override { return SystemColour(SysColour::Menu); }

 protected:
  void OnPaint(gfx::Handle dc) override {
    Rect c = ClientRect();
    gfx::Colour ink = SystemColour(SysColour::MenuText);
    // A small keyboard: an outline with two rows of keys and a space bar.
    Rect kb{c.left + 4, c.top + 8, c.right - 4, c.bottom - 6};
    OutlineBox(dc, kb, ink);
    // Key squares are 2 by 2 px every 3 px across the outline, in two rows 3 px apart.
    for (int x = kb.left + 2; x < kb.right - 2; x += 3) {
      FillBox(dc, Rect{x, kb.top + 2, x + 2, kb.top + 4}, ink);
      FillBox(dc, Rect{x, kb.top + 5, x + 2, kb.top + 7}, ink);
    }
    FillBox(dc, Rect{kb.left + 5, kb.bottom - 3, kb.right - 5, kb.bottom - 2}, ink);
    ArrowGlyph(dc, Rect{c.left, c.bottom - 5, c.right, c.bottom}, false, ink);
  }
  void OnStylusUp(Point p) override {
    // A release outside the button does nothing. Otherwise the panel's current visibility is
    // flipped.
    if (gfx::RectContains(ClientRect(), p)) shell_.ShowInputPanel(!shell_.InputPanelWindow()->IsVisible());
  }

 private:
  Shell& shell_;
};

Shell::Shell(WindowSystem& system) : system_(system) {
  // Saved so the destructor can hand Current back to the shell that was current before.
  previous_ = CurrentShell();
  CurrentShell() = this;
  Size screen = system.ScreenSize();
  taskbar_ = std::make_unique<TaskbarWindow>(*this);
  taskbar_->Create(system, nullptr, Rect{0, 0, screen.cx, kTaskbarHeightPx}, "", 0,
                   kStyleVisible | kStyleTopmost);
  sipButton_ = std::make_unique<SipButtonWindow>(*this);
  // The button and the panel are created without kStyleVisible. The +1 starts the button one row
  // below the menu bar's top.
  sipButton_->Create(system, nullptr,
                     Rect{screen.cx - kSipButtonWidthPx, screen.cy - kMenuBarHeightPx + 1, screen.cx, screen.cy},
                     "", 0, kStyleTopmost);
  inputPanel_ = std::make_unique<InputPanel>();
  int panelTop = screen.cy - kMenuBarHeightPx - kInputPanelHeightPx;
  inputPanel_->Create(system, nullptr, Rect{0, panelTop, screen.cx, panelTop + kInputPanelHeightPx}, "", 0,
                      kStyleTopmost);
  // Looked up by handle: the observer may outlive this shell.
  WindowHandle taskbar = taskbar_->Handle();
  // Runs on every paint pass. Find returns null once the taskbar is gone, and the cast returns
  // null if the handle names some other window, so the observer then does nothing.
  system.AddPaintObserver([&system, taskbar] {
    if (auto* t = dynamic_cast<TaskbarWindow*>(system.Find(taskbar))) t->Refresh();
  });
}

Shell::~Shell() {
  if (CurrentShell() == this) CurrentShell() = previous_;
}

Shell* Shell::Current() { return CurrentShell(); }

bool Shell::FullScreen(Window*, uint32_t flags) {
  // Zero flags means no request. Hides are applied before shows, so with both kHideTaskbar and
  // kShowTaskbar set the taskbar ends up visible.
  if (flags == 0) return false;
  if (flags & kHideTaskbar) taskbar_->Show(false);
  if (flags & kShowTaskbar) taskbar_->Show(true);
  if (flags & kHideSipButton) {
    sipButton_->Show(false);
    // The keyboard is hidden along with its button, so it is not left open without its toggle.
    inputPanel_->Show(false);
  }
  if (flags & kShowSipButton) sipButton_->Show(true);
  return true;
}

bool Shell::TaskbarVisible() const { return taskbar_->IsVisible(); }
bool Shell::SipButtonVisible() const { return sipButton_->IsVisible(); }

void Shell::SetClockText(std::function<std::string()> clockText) { clockText_ = std::move(clockText); }

// Returns an empty string until SetClockText hands in a function.
std::string Shell::ClockText() const { return clockText_ ? clockText_() : std::string(); }

Window* Shell::Taskbar() const { return taskbar_.get(); }
Window* Shell::SipButton() const { return sipButton_.get(); }
Window* Shell::InputPanelWindow() const { return inputPanel_.get(); }

void Shell::ShowInputPanel(bool show) { inputPanel_->Show(show); }

}  // namespace ui
