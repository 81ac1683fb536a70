// The viewer window driven by scripts: opening at an anchor, following links and
// going back, scrolling by keys, stylus and scroll bar, and the pages shown when a
// file or topic is missing.
#include "standins/peghelp/help_viewer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/system/tests/temp_folder.h"
#include "platform/ui/shell.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/time_source.h"
#include "platform/ui/window_system.h"
#include "standins/peghelp/help_parser.h"

namespace help {
namespace {

// A help file with a contents list and sections long enough to scroll through.
std::string SampleHelp() {
  std::string text = "<title>Sample Help</title><h1><a name=\"Main_Contents\"></a>Contents</h1><ul>";
  const std::vector<std::string> sections = {"First", "Second", "Third", "Fourth", "Fifth"};
  for (const std::string& s : sections) text += "<li><a href=\"#" + s + "\">" + s + " section</a></li>";
  text += "<li><a href=\"#Missing\">A topic that is not there</a></li>";
  text += "<li><a href=\"http://example.org/\">A web page</a></li></ul>";
  for (const std::string& s : sections) {
    text += "<h2><a name=\"" + s + "\">" + s + " section</a></h2>";
    for (int i = 0; i < 4; ++i)
      text += "<p>Paragraph " + std::to_string(i) + " of the " + s +
              " section, with enough words in it to wrap over two or three lines of the page.</p>";
  }
  return text;
}

// Input goes in as the host delivers it (the way scripts play it), a step at a time,
// so each step's result can be checked.
class HelpViewerTest : public ::testing::Test {
 protected:
  HelpViewerTest() : shell_(system_), viewer_(device_) {
    platform::testing::WriteHostFile(folder_.path() / "Windows" / "NX2000.htp", SampleHelp());
  }

  void Start(const std::string& target) {
    ASSERT_TRUE(viewer_.CreateViewer(system_, ResolveHelpTarget(target, "")));
    system_.PumpPending();
  }

  void Stylus(ui::StylusAction action, ui::Point screen) {
    system_.InjectStylus(action, screen);
    system_.PumpPending();
  }
  void Tap(ui::Point screen) {
    Stylus(ui::StylusAction::Down, screen);
    Stylus(ui::StylusAction::Up, screen);
  }
  void Drag(ui::Point from, ui::Point to) {
    Stylus(ui::StylusAction::Down, from);
    Stylus(ui::StylusAction::Move, ui::Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
    Stylus(ui::StylusAction::Move, to);
    Stylus(ui::StylusAction::Up, to);
  }
  void Key(int key, bool shift = false) {
    system_.InjectKey(key, true, shift, false);
    system_.InjectKey(key, false, shift, false);
    system_.PumpPending();
  }
  const ui::CommandBar& Bar() const {
    for (const ui::Window* child : viewer_.Children()) {
      if (const auto* bar = dynamic_cast<const ui::CommandBar*>(child)) return *bar;
    }
    ADD_FAILURE() << "the viewer has no command bar";
    throw std::logic_error("no command bar");
  }
  bool BackButtonEnabled() const { return Bar().Buttons().front().enabled; }

  // A tap on a button of the command bar.
  void TapButton(int index) {
    const ui::Rect button = Bar().ButtonRect(index);
    const ui::Point p = Bar().ClientToScreen(ui::Point{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    Tap(p);
  }

  int AnchorScroll(const std::string& anchor) {
    return std::min(*AnchorTop(viewer_.Layout(), viewer_.Document(), anchor) - kPageMarginPx, viewer_.MaxScrollY());
  }

  // The middle of the first piece of a link, as it lies on the screen now.
  ui::Point OnLink(int link) {
    const std::vector<gfx::Rect> boxes = LinkBoxes(viewer_.Layout(), link);
    EXPECT_FALSE(boxes.empty());
    const gfx::Rect box = boxes.empty() ? gfx::Rect{} : boxes.front();
    return viewer_.ClientToScreen(ui::Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2 - viewer_.ScrollY()});
  }

  int LinkTo(const std::string& target) {
    const std::vector<std::string>& links = viewer_.Document().links;
    return static_cast<int>(std::find(links.begin(), links.end(), target) - links.begin());
  }

  bool Shows(const std::string& text) { return viewer_.VisibleText().find(text) != std::string::npos; }

  platform::testing::TempFolder folder_;
  platform::MachineRoot device_{folder_.path(), platform::MachineKind::Device};
  ui::VirtualClock clock_;
  ui::WindowSystem system_{clock_};
  ui::Shell shell_;
  HelpViewer viewer_;
};

TEST_F(HelpViewerTest, OpensTheFileFromWindowsAtTheAnchorGiven) {
  Start("nx2000.HTP#Third");
  EXPECT_EQ(viewer_.Text(), "Sample Help");
  EXPECT_GT(viewer_.ScrollY(), 0);
  EXPECT_EQ(viewer_.ScrollY(), AnchorScroll("Third"));
  EXPECT_EQ(viewer_.VisibleText().rfind("Third section\n", 0), 0u) << viewer_.VisibleText();
  EXPECT_TRUE(Shows("Paragraph 0 of the Third section"));
}

TEST_F(HelpViewerTest, ALinkTapScrollsToItsTargetAndBackReturns) {
  Start("NX2000.htp#Main_Contents");
  ASSERT_EQ(viewer_.ScrollY(), 0);
  EXPECT_FALSE(BackButtonEnabled());
  Tap(OnLink(LinkTo("#Fourth")));
  EXPECT_EQ(viewer_.ScrollY(), AnchorScroll("Fourth"));
  EXPECT_EQ(viewer_.BackDepth(), 1u);
  EXPECT_TRUE(BackButtonEnabled());

  TapButton(0);  // Back
  EXPECT_EQ(viewer_.ScrollY(), 0);
  EXPECT_EQ(viewer_.BackDepth(), 0u);
  EXPECT_FALSE(BackButtonEnabled());

  // Back returns to where the page was scrolled; the backspace and left keys go back too.
  Key(ui::key::kDown);
  const int scrolled = viewer_.ScrollY();
  ASSERT_GT(scrolled, 0);
  Tap(OnLink(LinkTo("#Second")));
  Key(ui::key::kPageDown);
  const int secondScrolled = viewer_.ScrollY();
  TapButton(1);  // Contents
  Tap(OnLink(LinkTo("#Fifth")));
  ASSERT_EQ(viewer_.BackDepth(), 3u);
  Key(ui::key::kBack);
  EXPECT_EQ(viewer_.ScrollY(), 0);
  Key(ui::key::kLeft);
  EXPECT_EQ(viewer_.ScrollY(), secondScrolled);
  Key(ui::key::kBack);
  EXPECT_EQ(viewer_.ScrollY(), scrolled);
  Key(ui::key::kBack);  // nothing further back: harmless
  EXPECT_EQ(viewer_.BackDepth(), 0u);
  EXPECT_EQ(viewer_.ScrollY(), scrolled);

  // Contents goes to where the viewer started, and can be gone back from.
  Key(ui::key::kEnd);
  TapButton(1);
  EXPECT_EQ(viewer_.ScrollY(), 0);
  EXPECT_EQ(viewer_.BackDepth(), 1u);
}

TEST_F(HelpViewerTest, KeysScrollByLinesPagesAndToTheEnds) {
  Start("NX2000.htp");
  const int page = gfx::RectHeight(viewer_.PageArea());
  Key(ui::key::kDown);
  const int line = viewer_.ScrollY();
  EXPECT_GT(line, 10);
  EXPECT_LT(line, 40);
  Key(ui::key::kPageDown);
  EXPECT_GT(viewer_.ScrollY() - line, page - 20);
  EXPECT_LT(viewer_.ScrollY() - line, page);
  Key(ui::key::kSpace, true);
  EXPECT_EQ(viewer_.ScrollY(), line);
  Key(ui::key::kEnd);
  EXPECT_EQ(viewer_.ScrollY(), viewer_.MaxScrollY());
  EXPECT_EQ(viewer_.MaxScrollY(), viewer_.Layout().heightPx - page);
  Key(ui::key::kDown);
  EXPECT_EQ(viewer_.ScrollY(), viewer_.MaxScrollY());
  Key(ui::key::kHome);
  Key(ui::key::kUp);
  EXPECT_EQ(viewer_.ScrollY(), 0);
}

TEST_F(HelpViewerTest, TheStylusDragsThePageAndTheScrollBarScrollsIt) {
  Start("NX2000.htp#Second");
  const int start = viewer_.ScrollY();
  // Dragging over a link scrolls and does not follow it.
  Drag(ui::Point{100, 200}, ui::Point{100, 150});
  EXPECT_EQ(viewer_.ScrollY(), start + 50);
  Drag(ui::Point{100, 150}, ui::Point{100, 250});
  EXPECT_EQ(viewer_.ScrollY(), start - 50);
  Key(ui::key::kHome);
  Drag(OnLink(LinkTo("#Fifth")), ui::Point{OnLink(LinkTo("#Fifth")).x, OnLink(LinkTo("#Fifth")).y - 30});
  EXPECT_EQ(viewer_.ScrollY(), 30);
  EXPECT_EQ(viewer_.BackDepth(), 0u);

  const ui::Rect bar = viewer_.ScrollBarArea();
  Key(ui::key::kHome);
  Tap(viewer_.ClientToScreen(ui::Point{bar.left + 5, bar.bottom - 5}));  // the down arrow
  const int arrow = viewer_.ScrollY();
  EXPECT_GT(arrow, 0);
  Tap(viewer_.ClientToScreen(ui::Point{bar.left + 5, bar.bottom - kScrollBarWidthPx - 2}));  // the track
  EXPECT_GT(viewer_.ScrollY() - arrow, gfx::RectHeight(viewer_.PageArea()) / 2);
  // The thumb dragged to the bottom of the bar reaches the end of the page.
  Key(ui::key::kHome);
  const ui::Point thumb = viewer_.ClientToScreen(ui::Point{bar.left + 5, bar.top + kScrollBarWidthPx + 3});
  Drag(thumb, ui::Point{thumb.x, thumb.y + gfx::RectHeight(bar)});
  EXPECT_EQ(viewer_.ScrollY(), viewer_.MaxScrollY());
}

TEST_F(HelpViewerTest, TabPicksLinksAndEnterFollowsThem) {
  Start("NX2000.htp#Main_Contents");
  Key(ui::key::kTab);
  Key(ui::key::kTab);
  EXPECT_EQ(viewer_.FocusedLink(), LinkTo("#Second"));
  Key(ui::key::kTab, true);
  Key(ui::key::kEnter);
  EXPECT_EQ(viewer_.ScrollY(), AnchorScroll("First"));
  EXPECT_EQ(viewer_.FocusedLink(), -1);
  // Without a focused link, shift+tab starts from the bottom of the view: at the end
  // of the page that is the last link of all, brought back into view.
  Key(ui::key::kEnd);
  Key(ui::key::kTab, true);
  EXPECT_EQ(viewer_.FocusedLink(), LinkTo("http://example.org/"));
  const gfx::Rect box = LinkBoxes(viewer_.Layout(), viewer_.FocusedLink()).front();
  EXPECT_GE(box.top, viewer_.ScrollY());
  EXPECT_LE(box.bottom, viewer_.ScrollY() + gfx::RectHeight(viewer_.PageArea()));
}

TEST_F(HelpViewerTest, AMissingFileShowsAMessagePage) {
  Start("Gone.htp#Main_Contents");
  EXPECT_EQ(viewer_.Text(), "Help");
  EXPECT_TRUE(Shows("Help file not found"));
  EXPECT_TRUE(Shows("\xE2\x80\x9CGone.htp\xE2\x80\x9D"));
  TapButton(1);  // Contents is where it started: still missing
  EXPECT_TRUE(Shows("Help file not found"));
}

TEST_F(HelpViewerTest, AMissingTopicOffersTheStartOfItsFile) {
  Start("NX2000.htp#Main_Contents");
  Tap(OnLink(LinkTo("#Missing")));
  EXPECT_TRUE(Shows("Topic not found"));
  EXPECT_TRUE(Shows("named \xE2\x80\x9CMissing\xE2\x80\x9D")) << viewer_.VisibleText();
  Tap(OnLink(0));  // "Show the beginning of NX2000.htp"
  EXPECT_EQ(viewer_.Text(), "Sample Help");
  EXPECT_EQ(viewer_.ScrollY(), 0);
  EXPECT_EQ(viewer_.BackDepth(), 2u);
  Tap(OnLink(LinkTo("http://example.org/")));
  EXPECT_TRUE(Shows("Link outside the help"));
  Key(ui::key::kBack);
  Key(ui::key::kBack);
  EXPECT_TRUE(Shows("Topic not found"));
}

TEST_F(HelpViewerTest, ExitEndsTheViewer) {
  Start("NX2000.htp");
  EXPECT_FALSE(system_.QuitRequested());
  viewer_.Send(ui::Message{ui::MessageKind::Command, viewer_.Handle(), {}, 0, false, false, kCmdExit});
  EXPECT_TRUE(system_.QuitRequested());
}

TEST(HelpViewerStart, WithoutAFileItSaysSo) {
  platform::testing::TempFolder folder;
  ui::VirtualClock clock;
  ui::WindowSystem system(clock);
  HelpViewer viewer(platform::MachineRoot{folder.path(), platform::MachineKind::Device});
  ASSERT_TRUE(viewer.CreateViewer(system, HelpLocation{}));
  EXPECT_NE(viewer.VisibleText().find("No help topic"), std::string::npos);
}

}  // namespace
}  // namespace help
