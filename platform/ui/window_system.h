#pragma once
// The window system: window handles, the z-order of top-level windows, the message
// queue, timers, focus, stylus capture, modal loops, painting and composing the
// screen. One instance per program (tests build their own).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/handle.h"
#include "platform/ui/host_port.h"
#include "platform/ui/message.h"
#include "platform/ui/time_source.h"
#include "platform/ui/timer_table.h"
#include "platform/ui/types.h"

namespace ui {

class Window;

// The two machines the toolkit runs on: the handheld (full-screen dialogs, shell
// chrome) and the desktop (dialogs as captioned top-level windows).
enum class Flavour { Handheld, Desktop };

inline constexpr Size kHandheldScreen{240, 320};
inline constexpr Size kDesktopScreen{800, 600};

// Stylus actions as the host reports them, in screen pixels.
enum class StylusAction { Down, Move, Up };

class WindowSystem {
 public:
  WindowSystem(TimeSource& clock, Flavour flavour = Flavour::Handheld,
               Size screen = kHandheldScreen);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // The most recently constructed live system (framework code without a parent
  // window uses it).
  static WindowSystem* Current();

  Flavour GetFlavour() const { return flavour_; }
  Size ScreenSize() const { return screenSize_; }
  TimeSource& Clock() { return clock_; }
  void SetHost(HostPort* host) {
    host_ = host;
    hostBehind_ = true;
  }
  HostPort* Host() const { return host_; }

  Window* Find(WindowHandle handle) const;
  // Top-level windows, bottom first.
  const std::vector<Window*>& TopLevels() const { return topLevels_; }
  void BringToFront(Window* topLevel);
  // The first visible top-level window whose text is title (window search).
  Window* FindTopLevel(std::string_view title) const;
  // The first top-level window of a class (ClassName) with this title, shown or not.
  Window* FindTopLevelByClass(std::string_view className, std::string_view title) const;
  // The top-level window that receives keys: the innermost modal window, else the
  // front-most visible ordinary top-level window.
  Window* ActiveWindow() const;

  // Queue.
  void Post(const Message& m);
  void Send(const Message& m);  // delivered now
  // Runs task on the loop, in order with the posted messages (scripted actions).
  void PostTask(std::function<void()> task);
  // The same from any thread (a network client's own thread): the task joins the
  // queue at the next pump, so results reach the program only on its loop.
  void PostFromAnyThread(std::function<void()> task);
  // Delivers one pending message, paint or due timer. False when there was nothing.
  bool PumpOne();
  // Delivers everything pending without waiting for input; returns how many.
  int PumpPending();
  // Runs messages until done(). Input is limited to modalWindow's tree (and shell
  // chrome) when given. Timers reach every window meanwhile. A loop without a modal
  // window also ends on a quit request; every loop ends when the host's input has run
  // out for good (window closed, script finished).
  void RunLoop(const std::function<bool()>& done, Window* modalWindow = nullptr);
  // Asks the program to end with code: open modal windows finish first, then the
  // main loop ends.
  void PostQuit(int code);
  bool InputExhausted() const { return inputExhausted_; }
  bool QuitRequested() const { return quitRequested_; }
  int QuitCode() const { return quitCode_; }

  // Timers.
  bool SetTimer(WindowHandle window, int id, int periodMs);
  bool KillTimer(WindowHandle window, int id);
  bool TimerRunning(WindowHandle window, int id) const { return timers_.IsRunning(window, id); }
  std::optional<uint64_t> NextTimerDueMs() const { return timers_.NextDueMs(); }

  // Input from the host, queued and routed when delivered.
  void InjectStylus(StylusAction action, Point screenPoint);
  // Keys carry the modifier state with them, as the host saw it.
  void InjectKey(int key, bool down, bool shift, bool ctrl);
  void InjectChar(int ch);
  Point LastStylusPoint() const { return lastStylus_; }

  // Focus and capture.
  Window* Focus() const;
  void SetFocus(Window* window);
  void SetCapture(Window* window);

  // Run before every paint pass (shell chrome refreshes what it shows).
  void AddPaintObserver(std::function<void()> observer) { paintObservers_.push_back(std::move(observer)); }

  // Painting. The screen shows every visible top-level window in z-order.
  void PaintPending();
  const gfx::Surface& ComposeScreen();
  // Repaints every window (after the system colours changed).
  void RepaintAll();
  // Composes and shows the screen on the host, unless the host shows it already or shows no
  // screen at all (headless: only pending painting is done).
  void Present();
  // Applied to every composed screen before it is shown or captured, over all windows
  // alike (a program's red night mode maps the whole screen to shades of red). The
  // filter may change what it does at any time; the next composition follows it.
  using ScreenFilter = std::function<void(gfx::Surface&)>;
  void SetScreenFilter(ScreenFilter filter);
  // A DC onto the window's client area in its top-level backing surface.
  gfx::Handle WindowDc(Window& window);

  // Colours of dialogs set by the application (background, text).
  void SetDialogColours(gfx::Colour background, gfx::Colour text);
  gfx::Colour DialogBackground() const;
  gfx::Colour DialogText() const;

  // A keyboard filter run before a key reaches the focus window (dialog navigation,
  // accelerators): returns true when it consumed the key.
  using KeyFilter = std::function<bool(const Message&)>;
  void PushKeyFilter(Window* owner, KeyFilter filter);
  void PopKeyFilter(Window* owner);

  // Bitmap resources for picture controls and command bars (the program supplies them).
  using BitmapLoader = std::function<gfx::Handle(int bitmapId)>;
  void SetBitmapLoader(BitmapLoader loader) { bitmapLoader_ = std::move(loader); }
  gfx::Handle LoadBitmapResource(int bitmapId) const;

  // Called by Window.
  WindowHandle Register(Window* window);
  void Unregister(Window* window);
  void AddTopLevel(Window* window);
  void WindowInvalidated(Window* window);
  bool IsModalBlocked(Window* window) const;

 private:
  struct RawInput {
    enum class Kind { Stylus, Key, Char } kind = Kind::Key;
    StylusAction action = StylusAction::Down;
    Point point;
    int key = 0;
    bool down = false;
    bool shift = false;
    bool ctrl = false;
  };
  struct KeyFilterEntry {
    WindowHandle owner;
    KeyFilter filter;
  };

  void Dispatch(const Message& m);
  void DeliverInput(const RawInput& in);
  Window* WindowAt(Point screenPoint) const;
  void EnsureBackingSurface(Window* topLevel);
  void PaintTree(Window* window, bool force);
  bool Idle();

  TimeSource& clock_;
  Flavour flavour_;
  Size screenSize_;
  HostPort* host_ = nullptr;
  WindowSystem* previousCurrent_ = nullptr;

  std::map<WindowHandle, Window*> windows_;
  WindowHandle nextHandle_ = 1;
  std::vector<Window*> topLevels_;
  std::map<WindowHandle, gfx::Handle> backing_;  // top-level window -> bitmap
  std::vector<WindowHandle> modalStack_;
  // Posted messages and tasks share one queue so that they keep their order.
  struct Posted {
    Message message;
    std::function<void()> task;
  };
  std::deque<Posted> queue_;
  std::mutex foreignMutex_;
  std::deque<std::function<void()>> foreign_;  // guarded by foreignMutex_
  std::deque<RawInput> input_;
  TimerTable timers_;
  std::vector<KeyFilterEntry> keyFilters_;

  WindowHandle focus_ = kNoWindow;
  WindowHandle capture_ = kNoWindow;
  Point lastStylus_;
  bool quitRequested_ = false;
  bool inputExhausted_ = false;
  int quitCode_ = 0;
  bool screenDirty_ = true;
  bool hostBehind_ = true;  // the host has not been given the screen as last composed
  gfx::Handle screenBitmap_ = gfx::kNoHandle;
  struct DialogColours {
    gfx::Colour background;
    gfx::Colour text;
  };
  std::optional<DialogColours> dialogColours_;
  BitmapLoader bitmapLoader_;
  std::vector<std::function<void()>> paintObservers_;
  ScreenFilter screenFilter_;
};

}  // namespace ui
