// Message boxes, timers during modal loops, quit requests.
#include <gtest/gtest.h>

#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

struct BoxCase {
  uint32_t flags;
  const char* script;
  int expected;
};

TEST(MessageBoxTest, ReturnsTheButtonPressed) {
  // Each case gets a new ScriptedSystem, so no script line carries over from one box to the next.
  const BoxCase cases[] = {
      {kMbOk | kMbIconExclamation, "answer ok\n", kIdOk},
      {kMbYesNo | kMbIconQuestion, "answer no\n", kIdNo},
      {kMbYesNo | kMbIconQuestion, "answer yes\n", kIdYes},
      {kMbYesNoCancel, "answer cancel\n", kIdCancel},
      // Enter presses the default button; Escape cancels, or closes a lone OK box.
      {kMbYesNo | kMbDefaultButton2, "key enter\n", kIdNo},
      {kMbYesNo, "key enter\n", kIdYes},
      {kMbYesNoCancel | kMbDefaultButton3, "key enter\n", kIdCancel},
      {kMbYesNoCancel, "key escape\n", kIdCancel},
      {kMbOk, "key escape\n", kIdOk},
  };
  for (const BoxCase& c : cases) {
    testing::ScriptedSystem s;
    s.Drive(c.script);
    // MessageBox runs a modal loop in which the script answers, and it returns the id of the
    // pressed button.
    EXPECT_EQ(MessageBox(nullptr, "Are you sure?", "Please Confirm:", c.flags), c.expected) << c.script;
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  }
}

TEST(MessageBoxTest, ShowsCaptionTextAndIconOrTheDefaultCaption) {
  testing::ScriptedSystem s;
  // An empty caption is shown as "Error"; a given caption such as "Notice:" is shown as it stands.
  s.Drive(R"(expect-text Error
expect-text Timer could not be started.
answer ok
expect-text Notice:
answer ok
)");
  EXPECT_EQ(MessageBox(nullptr, "Timer could not be started.", "", kMbOk | kMbIconExclamation), kIdOk);
  EXPECT_EQ(MessageBox(nullptr, "Starting now.", "Notice:", kMbOk), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
}

TEST(MessageBoxTest, AnsweringAButtonTheBoxDoesNotHaveStopsTheScript) {
  testing::ScriptedSystem s;
  s.Drive("answer yes\n");
  // Answering a button the box lacks stops the script with an error naming the line, and the box
  // then returns kIdCancel.
  EXPECT_EQ(MessageBox(nullptr, "Done.", "", kMbOk), kIdCancel);  // the script ran out
  EXPECT_EQ(s.Runner().Error(), "line 1: the message box has no yes button");
}

// A window that counts its timer ticks.
class Ticker : public Window {
 public:
  int ticks = 0;
  std::vector<uint64_t> at;

 protected:
  void OnTimer(int id) override {
    ++ticks;
    // Records the scripted clock's time at each tick, so the tests can check when ticks fell.
    at.push_back(System().Clock().NowMs());
  }
};

TEST(ModalLoop, TimersOfOtherWindowsKeepFiringWhileADialogIsOpen) {
  testing::ScriptedSystem s;
  Ticker ticker;
  ticker.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  ticker.SetTimer(1, 200);
  // The two waits add up to 1000 + 450 = 1450 ms inside the box's loop, while the ticker's 200 ms
  // timer keeps running.
  s.Drive("wait 1000\nexpect-text Error\nwait 450\nanswer ok\n");
  MessageBox(&ticker, "Working", "", kMbOk);
  // Ticks fall at 200, 400, ..., 1400 ms; the next would be 1600.
  EXPECT_EQ(ticker.ticks, 7);  // 1450 ms at 200 ms
  EXPECT_EQ(ticker.at.front(), 200u);
  EXPECT_EQ(ticker.at.back(), 1400u);
}

TEST(ModalLoop, APeriodOfZeroIsTheTenMillisecondMinimumAndKillStopsTheTimer) {
  testing::ScriptedSystem s;
  Ticker ticker;
  ticker.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  // A period of 0 is accepted and runs at 10 ms, so the 100 ms wait gives 10 ticks. A negative
  // period is refused.
  EXPECT_TRUE(ticker.SetTimer(7, 0));
  EXPECT_FALSE(ticker.SetTimer(8, -5));
  s.Drive("wait 100\n");
  s.System().RunLoop([] { return false; });
  EXPECT_EQ(ticker.ticks, 10);
  EXPECT_TRUE(ticker.KillTimer(7));
  // The second kill fails because timer 7 no longer exists.
  EXPECT_FALSE(ticker.KillTimer(7));
}

TEST(ModalLoop, AQuitRequestLetsTheOpenBoxFinishThenEndsTheMainLoop) {
  testing::ScriptedSystem s;
  // The first tick asks to quit (as the program does after a fatal message).
  struct Quitter : Window {
    void OnTimer(int id) override {
      // Killing the timer first means only one quit is posted.
      KillTimer(id);
      System().PostQuit(3);
    }
  } quitter;
  quitter.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  quitter.SetTimer(1, 5);
  // Trace: the tick at 5 ms posts quit code 3, but the box stays open until "answer ok". The
  // trailing "wait 10" is never reached.
  s.Drive("wait 10\nexpect-text Sorry\nanswer ok\nwait 10\n");
  EXPECT_EQ(MessageBox(&quitter, "Sorry", "", kMbOk), kIdOk);
  EXPECT_TRUE(s.System().QuitRequested());
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  s.System().RunLoop([] { return false; });  // the main loop ends at once
  EXPECT_FALSE(s.Runner().Finished());       // its last line was never needed
  EXPECT_EQ(s.System().QuitCode(), 3);
}

TEST(ScriptParse, ErrorsNameTheLineAndTheProblem) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 10\n", "line 1: tap takes 2 argument(s), got 1"},
      {"# comment\n\nfly 1 2\n", "line 3: unknown command \"fly\""},
      {"wait soon\n", "line 1: wait: \"soon\" is not an integer"},
      {"key hyperspace\n", "line 1: key: unknown key \"hyperspace\""},
      {"answer maybe\n", "line 1: answer: expected yes, no, ok or cancel, got \"maybe\""},
      {"ok\nok now\n", "line 2: ok takes 0 argument(s), got 1"},
  };
  for (auto [script, error] : cases) EXPECT_EQ(ParseScript(script).error, error);
  // CRLF line ends are accepted. The second argument of type keeps its spaces, and expect-text
  // takes the whole rest of the line as one argument.
  ScriptParseResult good = ParseScript("type 1022 New York city\r\nexpect-text Up to 48 stars\n");
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.lines[0].args, (std::vector<std::string>{"1022", "New York city"}));
  EXPECT_EQ(good.lines[1].args, (std::vector<std::string>{"Up to 48 stars"}));
}

TEST(ScriptRun, AMissingControlStopsTheScriptWithItsLine) {
  testing::ScriptedSystem s;
  DialogTemplate t;
  t.caption = "Goto Object";
  t.widthDu = 160;
  t.heightDu = 161;
  Dialog dlg(t);
  s.Drive("wait 5\nclick 1109\nok\n");
  // The template has no controls, so "click 1109" stops the script and the dialog ends with
  // kIdCancel.
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(s.Runner().Error(), "line 2: the active window \"Goto Object\" has no visible control 1109");
}

}  // namespace
}  // namespace ui


namespace ui {
namespace {

class HoursDialog : public Dialog {
 public:
  HoursDialog() : Dialog(Template()) {}
  int hours = 9;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    // Int moves the value between edit 1020 and hours in both directions. Range then refuses
    // anything outside 0 to 23 and keeps the dialog open.
    dx.Int(1020, hours);
    dx.Range(hours, 0, 23);
  }

 private:
  static DialogTemplate Template() {
    return DialogTemplate{139, "Set Time and Date", 160, 161,
                          {MakeControlTemplate(ControlKind::Edit, 1020, "", {10, 40, 30, 12}, kDefaultControlStyle | kEditNumber)}};
  }
};

TEST(ShellOk, TheTaskbarOkAcceptsAFullScreenDialogThroughItsChecks) {
  testing::ScriptedSystem s;
  Shell shell(s.System());
  // Trace: 24 fails Range when the taskbar OK at 226 13 is tapped, and the error box is answered.
  // 23 then passes and the dialog closes with kIdOk. In full screen the caption reads "Set Time
  // and Date | ok".
  s.Drive("expect-text Set Time and Date | ok\ntype 1020 24\ntap 226 13\nanswer ok\ntype 1020 23\ntap 226 13\n");
  HoursDialog dlg;
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.hours, 23);
}

TEST(ModelessDialog, StaysOpenWithoutALoopAndClosesOnEndDialog) {
  testing::ScriptedSystem s;
  HoursDialog dlg;
  // Returns at once with no modal loop; the controls are already filled from the members, so edit
  // 1020 shows "9".
  ASSERT_TRUE(dlg.CreateModeless());
  EXPECT_EQ(dlg.ItemText(1020), "9");
  EXPECT_EQ(s.System().ActiveWindow(), &dlg);
  // Ending a modeless dialog destroys its window.
  dlg.EndDialog(kIdOk);
  EXPECT_FALSE(dlg.IsCreated());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A dialog whose OK asks for confirmation in a message box it does not name an owner for.
class ConfirmingDialog : public Dialog {
 public:
  ConfirmingDialog() : Dialog(DialogTemplate{150, "Confirm", 160, 161, {}}) {}
  int answer = 0;

 protected:
  void OnOK() override {
    // A null owner is passed on purpose; the test below relies on the owner being chosen from the
    // window that was active before.
    answer = MessageBox(nullptr, "Really?", "Please Confirm:", kMbYesNo);
    // The base OK runs whatever the answer was.
    Dialog::OnOK();
  }
};

TEST(OwnerChain, ADialogOpenedWithoutAnOwnerIsOwnedByTheWindowActiveBeforeIt) {
  testing::ScriptedSystem s;
  Window frame;
  frame.Create(s.System(), nullptr, Rect{0, 0, 240, 320}, "Noctaris");
  s.Drive("wait 5\nok\n");
  HoursDialog dlg;
  Window* ownerSeen = nullptr;
  // The task runs inside DoModal's loop while the dialog exists, and the script's ok then closes
  // it.
  s.System().PostTask([&] { ownerSeen = dlg.Owner(); });
  dlg.DoModal();
  EXPECT_EQ(ownerSeen, &frame);
}

TEST(OwnerChain, InputToTheDialogBehindAnOpenMessageBoxIsBlockedNotLooping) {
  // Stylus and keys reach the blocked dialog while its confirmation box is open.
  const char* inputs[] = {"tap 5 310\n", "key a\n", "press 100 200\nmove 110 210\nrelease 110 210\n"};
  for (const char* input : inputs) {
    testing::ScriptedSystem s;
    // Trace: ok opens the confirmation box, the input goes to the blocked dialog, and "answer yes"
    // still ends both, so blocked input neither dispatches nor loops.
    s.Drive(std::string("wait 5\nok\n") + input + "answer yes\n");
    ConfirmingDialog dlg;
    EXPECT_EQ(dlg.DoModal(), kIdOk) << input;
    EXPECT_EQ(dlg.answer, kIdYes) << input;
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  }
}

TEST(OwnerChain, AnOwnerThatWouldCloseALoopIsRefused) {
  testing::ScriptedSystem s;
  Window a, b, c;
  a.Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "a");
  b.Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "b");
  c.Create(s.System(), nullptr, Rect{0, 0, 10, 10}, "c");
  EXPECT_TRUE(b.SetOwner(&a));
  EXPECT_TRUE(c.SetOwner(&b));
  // Owning a by c would close the chain a <- b <- c <- a, so it is refused and a keeps no owner.
  EXPECT_FALSE(a.SetOwner(&c));  // a <- b <- c <- a
  EXPECT_EQ(a.Owner(), nullptr);
  EXPECT_FALSE(a.SetOwner(&a));
  EXPECT_EQ(a.Owner(), nullptr);
  // The chain from c goes up through b to a; the chain from a does not reach c.
  EXPECT_TRUE(c.AnyInOwnerChain([&](Window* w) { return w == &a; }));
  EXPECT_FALSE(a.AnyInOwnerChain([&](Window* w) { return w == &c; }));
}

}  // namespace
}  // namespace ui
