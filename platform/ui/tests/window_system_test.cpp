// The window system's core: timers per window, messages to destroyed windows,
// painting order and direct drawing, stylus capture.
#include "platform/ui/window_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/gfx/gfx.h"
#include "platform/ui/button.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window.h"

namespace ui {
namespace {

class Painted : public Window {
 public:
  explicit Painted(gfx::Colour colour) : colour_(colour) {}
  int paints = 0;
  std::vector<int> timers;
  gfx::Colour BackgroundColour() const override { return colour_; }

 protected:
  void OnPaint(gfx::Handle) override { ++paints; }
  void OnTimer(int id) override { timers.push_back(id); }

 private:
  gfx::Colour colour_;
};

constexpr gfx::Colour kBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Colour kGreen = gfx::Rgb(0, 255, 0);

TEST(WindowSystemTest, TimersAreKeptPerWindowAndId) {
  testing::ScriptedSystem s;
  Painted a(kBlue), b(kGreen);
  a.Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "a");
  b.Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "b");
  a.SetTimer(1, 30);
  b.SetTimer(1, 50);
  a.SetTimer(2, 100);
  a.SetTimer(1, 40);  // restarting replaces the period
  s.Drive("wait 100\n");
  s.System().RunLoop([] { return false; });
  EXPECT_EQ(a.timers, (std::vector<int>{1, 1, 2}));  // at 40, 80; 100
  EXPECT_EQ(b.timers, (std::vector<int>{1, 1}));     // at 50, 100
}

TEST(WindowSystemTest, MessagesAndTimersOfADestroyedWindowGoNowhere) {
  testing::ScriptedSystem s;
  auto w = std::make_unique<Painted>(kBlue);
  w->Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "gone");
  WindowHandle h = w->Handle();
  w->SetTimer(1, 10);
  Message m;
  m.kind = MessageKind::Timer;
  m.id = 5;
  w->Post(m);
  w.reset();
  EXPECT_EQ(s.System().Find(h), nullptr);
  EXPECT_FALSE(s.System().NextTimerDueMs().has_value());
  EXPECT_EQ(s.System().PumpPending(), 1);  // the message is taken and dropped
}

TEST(WindowSystemTest, ChildrenPaintOverTheirParentAndRepaintWithIt) {
  testing::ScriptedSystem s;
  Painted parent(kBlue), child(kGreen);
  parent.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "parent");
  child.Create(s.System(), &parent, Rect{10, 10, 20, 20}, "child");
  const gfx::Surface& screen = s.System().ComposeScreen();
  EXPECT_EQ(gfx::SurfacePixel(screen, 5, 5), kBlue);
  EXPECT_EQ(gfx::SurfacePixel(screen, 15, 15), kGreen);
  // Drawing straight onto the parent lasts until it repaints.
  gfx::Handle dc = parent.GetDc();
  FillBox(dc, Rect{0, 0, 240, 320}, gfx::kWhite);
  parent.ReleaseDc(dc);
  EXPECT_EQ(gfx::SurfacePixel(s.System().ComposeScreen(), 15, 15), gfx::kWhite);
  int childPaints = child.paints;
  parent.Invalidate();
  const gfx::Surface& again = s.System().ComposeScreen();
  EXPECT_EQ(gfx::SurfacePixel(again, 5, 5), kBlue);
  EXPECT_EQ(gfx::SurfacePixel(again, 15, 15), kGreen);
  EXPECT_EQ(child.paints, childPaints + 1);
  child.Show(false);
  EXPECT_EQ(gfx::SurfacePixel(s.System().ComposeScreen(), 15, 15), kBlue);
}

class Clicks : public Window {
 public:
  std::vector<int> clicked;
  bool OnCommand(int id, int code, WindowHandle) override {
    if (code == notify::kClicked) clicked.push_back(id);
    return true;
  }
};

TEST(WindowSystemTest, AButtonClicksOnlyWhenTheStylusIsReleasedOnIt) {
  testing::ScriptedSystem s;
  Clicks owner;
  owner.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "owner");
  Button go(ButtonKind::Push), off(ButtonKind::Push);
  go.Create(s.System(), &owner, Rect{10, 10, 70, 30}, "Go!", 1);
  off.Create(s.System(), &owner, Rect{10, 40, 70, 60}, "Off", 3, kStyleVisible | kStyleDisabled);
  s.Drive("press 20 20\nmove 200 200\nrelease 200 200\n"  // dragged off: no click
          "press 20 20\nmove 200 200\nmove 30 20\nrelease 30 20\n"  // back on it: a click
          "tap 20 50\n");  // disabled: nothing
  s.System().RunLoop([] { return false; });
  EXPECT_EQ(owner.clicked, std::vector<int>{1});
}

// Work that a paint handler posts is done before the system waits for input again.
class PostingOnPaint : public Window {
 public:
  std::vector<std::string> events;

 protected:
  void OnPaint(gfx::Handle) override {
    if (!posted_) System().PostTask([this] { events.push_back("posted work"); });
    posted_ = true;
  }

 private:
  bool posted_ = false;
};

TEST(WindowSystemTest, WorkPostedWhilePaintingRunsBeforeTheNextInput) {
  testing::ScriptedSystem s;
  PostingOnPaint w;
  w.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "w");
  s.Drive("dump\n");
  std::ostringstream dump;
  s.Runner().SetDumpStream(&dump);
  s.System().RunLoop([&] { return !dump.str().empty(); });
  EXPECT_EQ(w.events, std::vector<std::string>{"posted work"});
}

TEST(WindowSystemTest, TheScreenFilterReachesEveryWindowAndFollowsItsSetting) {
  testing::ScriptedSystem s;
  Painted back(kBlue), front(kGreen);
  back.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "back");
  front.Create(s.System(), nullptr, Rect{20, 20, 100, 100}, "front");
  bool red = true;
  s.System().SetScreenFilter([&red](gfx::Surface& screen) {
    if (!red) return;
    for (gfx::Colour& c : screen.pixels) c = gfx::Rgb(std::max(gfx::GreenOf(c), gfx::BlueOf(c)), 0, 0);
  });
  const gfx::Surface& filtered = s.System().ComposeScreen();
  EXPECT_EQ(gfx::SurfacePixel(filtered, 5, 5), gfx::Rgb(255, 0, 0));
  EXPECT_EQ(gfx::SurfacePixel(filtered, 50, 50), gfx::Rgb(255, 0, 0));
  red = false;
  back.Invalidate();
  const gfx::Surface& plain = s.System().ComposeScreen();
  EXPECT_EQ(gfx::SurfacePixel(plain, 5, 5), kBlue);
  EXPECT_EQ(gfx::SurfacePixel(plain, 50, 50), kGreen);
}

// A host that keeps the colour of the top-left pixel of every screen it is given.
class FrameLog : public HostPort {
 public:
  explicit FrameLog(bool shows = true) : shows_(shows) {}
  void Present(const gfx::Surface& screen) override { frames.push_back(gfx::SurfacePixel(screen, 0, 0)); }
  bool ShowsScreen() const override { return shows_; }
  bool WaitForInput(WindowSystem&, std::optional<uint64_t>) override { return false; }
  std::vector<gfx::Colour> frames;

 private:
  bool shows_;
};

// A host is given each new screen once: presenting an unchanged screen again gives it nothing,
// while a change, a screen composed for a screenshot in between, or a new host does.
TEST(WindowSystemTest, AHostIsGivenEachNewScreenOnce) {
  testing::ScriptedSystem s;
  FrameLog first, second;
  s.System().SetHost(&first);
  Painted window(kBlue);
  window.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "w");
  s.System().Present();
  s.System().Present();
  EXPECT_EQ(first.frames, std::vector<gfx::Colour>{kBlue});
  window.Invalidate();
  s.System().Present();
  s.System().Present();
  EXPECT_EQ(first.frames, (std::vector<gfx::Colour>{kBlue, kBlue}));
  bool red = false;
  s.System().SetScreenFilter([&red](gfx::Surface& screen) {
    if (red) std::fill(screen.pixels.begin(), screen.pixels.end(), gfx::Rgb(255, 0, 0));
  });
  red = true;
  s.System().ComposeScreen();
  s.System().Present();
  EXPECT_EQ(first.frames, (std::vector<gfx::Colour>{kBlue, kBlue, gfx::Rgb(255, 0, 0)}));
  s.System().SetHost(&second);
  s.System().Present();
  EXPECT_EQ(second.frames, std::vector<gfx::Colour>{gfx::Rgb(255, 0, 0)});
  EXPECT_EQ(first.frames.size(), 3u);
}

// A host that shows no screen (headless) is given none, and its presenting composes nothing,
// but windows are painted all the same, and a screenshot shows them as they are.
TEST(WindowSystemTest, AHostThatShowsNoScreenIsGivenNone) {
  testing::ScriptedSystem s;
  FrameLog unseen(false);
  s.System().SetHost(&unseen);
  int composed = 0;
  s.System().SetScreenFilter([&composed](gfx::Surface&) { ++composed; });
  Painted window(kBlue);
  window.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "w");
  s.System().Present();
  EXPECT_TRUE(unseen.frames.empty());
  EXPECT_EQ(composed, 0);
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(gfx::SurfacePixel(s.System().ComposeScreen(), 5, 5), kBlue);
  EXPECT_EQ(composed, 1);
}

}  // namespace
}  // namespace ui
