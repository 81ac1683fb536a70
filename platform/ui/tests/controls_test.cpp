// Edit boxes and the command bar, driven as a user would.
#include <gtest/gtest.h>

#include "platform/gfx/gfx.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

// The edit box's id; the scripts address the box as "type 1047", so the two must agree.
constexpr int kField = 1047;

// A dialog with one edit box whose text member is exchanged with the box: it is written in when
// the dialog opens (the read-only case reads back "start") and read out on OK.
class FieldDialog : public Dialog {
 public:
  explicit FieldDialog(uint32_t style) : Dialog(Template(style)) {}
  std::string text = "start";

 protected:
  void DoDataExchange(DataExchange& dx) override { dx.Text(kField, text); }

 private:
  // The tested style bits are ORed onto the default control style, so each case adds only the
  // filter it checks.
  static DialogTemplate Template(uint32_t style) {
    return DialogTemplate{140, "Goto RA/Declination", 155, 178,
                          {MakeControlTemplate(ControlKind::Edit, kField, "", {10, 10, 60, 12}, kDefaultControlStyle | style)}};
  }
};

TEST(EditTyping, FiltersFollowTheStyle) {
  struct Case {
    uint32_t style;
    const char* typed;
    const char* expected;
  };
  // Traces: with numbers and minus, "1-2" loses its minus because it does not lead, and "--3"
  // keeps only the first; numbers alone drop both the minus and the letter; no style keeps
  // everything; read-only ignores the typing and returns the initial text.
  const Case cases[] = {
      {kEditNumber | kEditAllowMinus, "-12", "-12"},
      {kEditNumber | kEditAllowMinus, "1-2", "12"},   // the minus only leads
      {kEditNumber | kEditAllowMinus, "--3", "-3"},
      {kEditNumber, "-5x", "5"},
      {0, "Vega -1", "Vega -1"},
      {kEditReadOnly, "typed", "start"},
  };
  for (const Case& c : cases) {
    // A fresh scripted system per case, so no queued input or window from an earlier case carries
    // over; the script is queued first and DoModal plays it.
    testing::ScriptedSystem s;
    s.Drive(std::string("type 1047 ") + c.typed + "\nok\n");
    FieldDialog dlg(c.style);
    EXPECT_EQ(dlg.DoModal(), kIdOk) << c.typed;
    EXPECT_EQ(dlg.text, c.expected) << c.typed;
  }
}

TEST(EditTyping, CaretKeysAndBackspaceEditInPlace) {
  testing::ScriptedSystem s;
  // "Vega" with the caret moved before "g": backspace removes "e", then "X" goes in.
  s.Drive("type 1047 Vega\nkey left\nkey left\nkey back\nkey x shift\nkey end\nkey 1\nok\n");
  FieldDialog dlg(0);
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.text, "VXga1");
}

TEST(EditMultiLine, ScrollsThroughTextLongerThanTheBox) {
  testing::ScriptedSystem s;
  Window owner;
  owner.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "owner");
  Edit edit;
  // A 70-pixel-high box shows five lines, as the next checks expect.
  edit.Create(s.System(), &owner, Rect{0, 0, 200, 70}, "", 1008,
              kStyleVisible | kEditMultiLine | kEditVScroll | kEditReadOnly);
  std::string licence;
  // Twenty lines, each ending in a line break, so the count below is 21.
  for (int i = 1; i <= 20; ++i) licence += "Line " + std::to_string(i) + " of the agreement\r\n";
  edit.SetText(licence);
  EXPECT_EQ(edit.VisibleLineCount(), 5);
  EXPECT_EQ(edit.LineCount(), 21);  // the last line break starts an empty line
  // The first tap focuses the box; the last lands near the bottom-right corner of the 200 x 70
  // box, where the scroll bar's down arrow is.
  s.Drive("tap 100 20\nkey down\nkey down\nkey pagedown\ntap 195 65\n");
  s.System().RunLoop([] { return false; });
  EXPECT_EQ(edit.FirstVisibleLine(), 2 + 5 + 1);  // two lines, a page, the down arrow
  EXPECT_EQ(edit.Text(), licence);                // read-only: nothing typed in
  // Scrolling past the end clamps: the first visible line stops at 21 lines minus 5 visible.
  edit.ScrollLines(100);
  EXPECT_EQ(edit.FirstVisibleLine(), 21 - 5);
}

TEST(EditMultiLine, TypingKeepsTheCaretLineInView) {
  // Types "1", then seven times Enter and the next digit, leaving eight one-digit lines.
  std::string eightLines = "type 1008 1\n";
  for (char digit = '2'; digit <= '8'; ++digit) eightLines += std::string("key enter\nkey ") + digit + "\n";
  struct Case {
    const char* what;
    std::string script;
    int lines;
    int firstVisible;
  };
  const Case cases[] = {
      {"eight typed lines: the last five show", eightLines, 8, 3},
      {"home goes back to the top", eightLines + "key home\n", 8, 0},
      {"deleting lines scrolls back as the text shrinks",
       eightLines + "key back\nkey back\nkey back\nkey back\nkey back\nkey back\n", 5, 0},
      {"one long paragraph wraps beyond the box",
       "type 1008 " + std::string(40, 'w') + " stars and planets over the southern horizon tonight at dusk\n",
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedSystem s;
    Window owner;
    owner.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "owner");
    Edit edit;
    edit.Create(s.System(), &owner, Rect{0, 0, 100, 70}, "", 1008, kStyleVisible | kEditMultiLine | kEditVScroll);
    s.Drive(c.script);
    s.System().RunLoop([] { return false; });
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
    ASSERT_EQ(edit.VisibleLineCount(), 5);
    // Negative expected counts select the wrap case, checked by relation instead of by number.
    if (c.lines >= 0) {
      EXPECT_EQ(edit.LineCount(), c.lines);
      EXPECT_EQ(edit.FirstVisibleLine(), c.firstVisible);
    } else {
      ASSERT_GT(edit.LineCount(), 5);
      EXPECT_EQ(edit.FirstVisibleLine(), edit.LineCount() - 5);  // the caret sits on the last line
    }
  }
}

// An edit box whose keyboard handlers a test can call straight away.
class KeyedEdit : public Edit {
 public:
  using Edit::OnChar;
  using Edit::OnKeyDown;
};

// Typing appends in place: the text's storage moves only when it grows, a dozen times for
// 20,000 characters, not once a character as a copy of the whole text per keystroke did
// (which made typing a million characters take minutes).
TEST(EditTyping, TypingEditsTheTextInPlace) {
  // Single-line, numbers-only and multi-line boxes; the multi-line one gets a space every seventh
  // character so the wrapping has places to break.
  for (uint32_t style : {uint32_t{0}, uint32_t{kEditNumber}, uint32_t{kEditMultiLine | kEditVScroll}}) {
    SCOPED_TRACE(style);
    testing::ScriptedSystem s;
    Window owner;
    owner.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "owner");
    KeyedEdit edit;
    edit.Create(s.System(), &owner, Rect{0, 0, 100, 70}, "", 1008, kStyleVisible | style);
    constexpr int kTyped = 20000;
    int moves = 0;
    // A change in the buffer's address after a keystroke counts as one move of the storage.
    const char* storage = edit.Text().data();
    for (int i = 0; i < kTyped; ++i) {
      // Digits cycle 0 to 9, which also passes the numbers-only filter.
      edit.OnChar(style & kEditMultiLine && i % 7 == 6 ? ' ' : '0' + i % 10);
      if (edit.Text().data() != storage) ++moves;
      storage = edit.Text().data();
    }
    EXPECT_EQ(edit.Text().size(), static_cast<size_t>(kTyped));
    // Staying under 30 moves for 20,000 characters holds only if the storage grows by a factor,
    // not by a character per keystroke.
    EXPECT_LT(moves, 30);
  }
}

// The lines a multi-line box keeps while text is typed, deleted and inserted anywhere are
// the lines the whole text wraps into: the box paints what a box given the text at once does.
TEST(EditMultiLine, LinesKeptWhileEditingMatchAFreshWrap) {
  testing::ScriptedSystem s;
  Window owner;
  owner.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "owner");
  KeyedEdit edit;
  edit.Create(s.System(), &owner, Rect{0, 0, 100, 70}, "", 1008, kStyleVisible | kEditMultiLine | kEditVScroll);
  // A line break is typed as '\r', the character the Enter key gives.
  const auto type = [&](const std::string& text) {
    for (char c : text) edit.OnChar(c == '\n' ? '\r' : c);
  };
  const auto press = [&](int key, int times) {
    for (int i = 0; i < times; ++i) edit.OnKeyDown(key, false);
  };
  // Builds a second box of the same size from the whole text at once, compares line counts, then
  // scrolls both to the same lines and compares the painted pixels.
  const auto expectSameAsFresh = [&](const char* step) {
    SCOPED_TRACE(step);
    Edit fresh;
    fresh.Create(s.System(), &owner, Rect{0, 0, 100, 70}, "", 1009, kStyleVisible | kEditMultiLine | kEditVScroll);
    fresh.SetText(edit.Text());
    ASSERT_EQ(edit.LineCount(), fresh.LineCount());
    const gfx::Handle bitmap = gfx::CreateBitmap(100, 70);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    // Stepping three lines with five visible overlaps the views, so every line is painted at least
    // once.
    for (int first = 0; first < edit.LineCount(); first += 3) {
      // ScrollLines takes a relative count, so subtracting the current first line moves to
      // `first`; the assert catches a box that clamps differently near the end.
      edit.ScrollLines(first - edit.FirstVisibleLine());
      fresh.ScrollLines(first - fresh.FirstVisibleLine());
      ASSERT_EQ(edit.FirstVisibleLine(), fresh.FirstVisibleLine());
      edit.PaintInto(dc);
      // Copied before the fresh box paints into the same DC and overwrites it.
      const gfx::Surface typed = *gfx::DcSurface(dc);
      fresh.PaintInto(dc);
      ASSERT_EQ(typed.pixels, gfx::DcSurface(dc)->pixels) << "lines from " << first;
    }
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
  };

  type("Betelgeuse and Rigel mark the shoulder and the foot of Orion, the hunter of the winter sky.\n");
  type("Sirius follows him across the south, the brightest star of all.");
  expectSameAsFresh("typed at the end");
  press(key::kHome, 1);
  type("Tonight: ");
  expectSameAsFresh("typed at the start");
  // Moves the caret into the first paragraph and deletes twelve characters there, before typing a
  // word too long for one line of a 100-pixel box.
  press(key::kRight, 40);
  press(key::kDelete, 12);
  type("averylongwordthatdoesnotfitononeline ");
  expectSameAsFresh("deleted and typed in the first paragraph");
  // Two backspaces then two line breaks split the paragraph in two with an empty line between.
  press(key::kRight, 60);
  edit.OnChar('\b');
  edit.OnChar('\b');
  type("\n\n");
  expectSameAsFresh("a paragraph split in two");
  press(key::kEnd, 1);
  for (int i = 0; i < 50; ++i) edit.OnChar('\b');
  expectSameAsFresh("deleted back from the end");
  press(key::kHome, 1);
  // 200 deletes from the start run through line and paragraph ends.
  press(key::kDelete, 200);
  expectSameAsFresh("deleted from the start across lines and paragraphs");
}

// A frame stand-in that counts the commands it receives.
class CommandCounter : public Window {
 public:
  std::vector<int> commands;
  // Returning true marks the command as handled.
  bool OnCommand(int id, int, WindowHandle) override {
    commands.push_back(id);
    return true;
  }
};

TEST(CommandBarTest, TapRunsAndHoldExplainsTheButton) {
  testing::ScriptedSystem s;
  CommandCounter frame;
  frame.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  CommandBar bar;
  ASSERT_TRUE(bar.CreateBar(frame));
  bar.InsertMenuBar({Menu{"File", {MenuCommand("Exit", 57665)}}});
  ASSERT_TRUE(bar.AddBitmap(gfx::CreateBitmap(80, 16, gfx::Rgb(255, 0, 0)), 5));
  // The first button toggles (check style), the second is a push button; each names its image by
  // index.
  ASSERT_TRUE(bar.AddButtons({{32781, 0, CommandBarButtonStyle::Check}, {32776, 1, CommandBarButtonStyle::Push}}));
  bar.SetToolTips({"", "Start update", "Goto Object"});
  Rect first = bar.ButtonRect(0);
  // ButtonRect is in the bar's client coordinates, while the script taps screen coordinates.
  Point p = bar.ClientToScreen(Point{first.left + 10, first.top + 10});
  std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
  // The tap runs and checks the first button; the hold shows its tooltip without running anything;
  // the release takes the tooltip away again.
  s.Drive("tap " + at + "\nhold " + at + "\nexpect-text Start update\nrelease " + at + "\n");
  s.System().RunLoop([] { return false; });
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(frame.commands, std::vector<int>{32781});  // the hold ran nothing
  EXPECT_TRUE(bar.IsButtonChecked(32781));
  EXPECT_EQ(bar.ShownTooltip(), "");
  EXPECT_TRUE(bar.SetButtonCheck(32781, false));
  EXPECT_FALSE(bar.IsButtonChecked(32781));
  // An id no button has leaves nothing to change and returns false.
  EXPECT_FALSE(bar.SetButtonCheck(12345, true));
}

TEST(CommandBarTest, TheOpenMenusTitleIsLitUntilTheMenuCloses) {
  testing::ScriptedSystem s;
  CommandCounter frame;
  frame.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  CommandBar bar;
  ASSERT_TRUE(bar.CreateBar(frame));
  bar.InsertMenuBar({Menu{"File", {MenuCommand("Exit", 57665)}}, Menu{"Tools", {MenuCommand("Orrery", 32791)}}});
  // Per title: how many pixels show the highlight and the highlighted text colours.
  auto lit = [&](int index) {
    Rect r = bar.MenuTitleRect(index);
    Point origin = bar.ClientToScreen(Point{r.left, r.top});
    const gfx::Surface& screen = s.System().ComposeScreen();
    int highlight = 0, text = 0;
    for (int y = origin.y; y < origin.y + gfx::RectHeight(r); ++y) {
      for (int x = origin.x; x < origin.x + gfx::RectWidth(r); ++x) {
        gfx::Colour c = gfx::SurfacePixel(screen, x, y);
        highlight += c == SystemColour(SysColour::Highlight);
        text += c == SystemColour(SysColour::HighlightText);
      }
    }
    return std::pair{highlight, text};
  };
  // Presses and releases inside the title's top-left corner, then handles the queued input so the
  // screen shows the result.
  auto tapTitle = [&](int index) {
    Rect r = bar.MenuTitleRect(index);
    s.System().InjectStylus(StylusAction::Down, bar.ClientToScreen(Point{r.left + 3, r.top + 3}));
    s.System().InjectStylus(StylusAction::Up, bar.ClientToScreen(Point{r.left + 3, r.top + 3}));
    s.System().PumpPending();
  };
  // Title 1's rectangle in pixels, which the open title's highlight and text must fill exactly.
  const int titleArea = gfx::RectWidth(bar.MenuTitleRect(1)) * gfx::RectHeight(bar.MenuTitleRect(1));
  EXPECT_EQ(lit(1), (std::pair{0, 0}));

  tapTitle(1);
  ASSERT_NE(bar.OpenPopup(), nullptr);
  auto [background, text] = lit(1);
  EXPECT_GT(text, 0);
  EXPECT_EQ(background + text, titleArea);  // the whole title, nothing else
  EXPECT_EQ(lit(0), (std::pair{0, 0}));

  // A tap outside the open menu and the titles only closes it.
  s.System().InjectStylus(StylusAction::Down, Point{120, 100});
  s.System().InjectStylus(StylusAction::Up, Point{120, 100});
  s.System().PumpPending();
  EXPECT_EQ(bar.OpenPopup(), nullptr);
  EXPECT_EQ(lit(1), (std::pair{0, 0}));
  tapTitle(0);
  EXPECT_GT(lit(0).second, 0);

  ASSERT_NE(bar.OpenPopup(), nullptr);
  // Choosing the first item sends its command to the frame and closes the menu.
  bar.OpenPopup()->Choose(0);  // a command closes the menu
  s.System().PumpPending();
  EXPECT_EQ(frame.commands, std::vector<int>{57665});
  EXPECT_EQ(lit(0), (std::pair{0, 0}));

  // Reopens a title to check that an outside tap closes a menu opened after an earlier one closed.
  tapTitle(1);
  EXPECT_GT(lit(1).second, 0);
  s.System().InjectStylus(StylusAction::Down, Point{120, 100});
  s.System().InjectStylus(StylusAction::Up, Point{120, 100});
  s.System().PumpPending();
  EXPECT_EQ(bar.OpenPopup(), nullptr);
  EXPECT_EQ(lit(1), (std::pair{0, 0}));
}

}  // namespace
}  // namespace ui
