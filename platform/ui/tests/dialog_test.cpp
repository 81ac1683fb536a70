/*
 * Runs the update dialog under a scripted system to check dialog-unit conversion, the count
 * field's range check, the spin's limits, the drop-down list's notifications and keys, and Enter
 * and Escape. CountDialog fills the list and sets the spin's range in OnInitDialog, exchanges
 * count and unit in DoDataExchange, and counts the list's notifications in OnCommand. Each test
 * queues a script with Drive, DoModal plays it, and the members are checked after the dialog
 * closes.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/spin.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

// The ids the scripts address, as in "type 1063" and "select 1061".
constexpr int kCountEdit = 1063;
constexpr int kCountSpin = 1064;
constexpr int kUnitList = 1061;

DialogTemplate UpdateTemplate() {
  DialogTemplate t;
  t.id = 146;
  t.caption = "Set Update Parameters";
  t.widthDu = 160;
  t.heightDu = 162;
  t.controls = {
      MakeControlTemplate(ControlKind::Static, kStaticId, "Update by", {6, 34, 40, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, kCountEdit, "", {50, 32, 30, 12}, kDefaultControlStyle | kEditNumber),
      MakeControlTemplate(ControlKind::Spin, kCountSpin, "", {80, 32, 10, 12}),
      MakeControlTemplate(ControlKind::DropDownList, kUnitList, "", {94, 32, 60, 12}),
      MakeControlTemplate(ControlKind::PushButton, kIdOk, "OK", {20, 140, 50, 14},
                          kDefaultControlStyle | kButtonDefault),
      MakeControlTemplate(ControlKind::PushButton, kIdCancel, "Cancel", {90, 140, 50, 14}),
  };
  return t;
}

// The update dialog's count field: 1 to 100 on OK; its spin goes 1 to 100.
class CountDialog : public Dialog {
 public:
  // checkedMax is the upper bound checked on OK, apart from the spin's fixed 1 to 100; tests pass
  // 1000 so typed values above 100 are accepted.
  explicit CountDialog(int checkedMax = 100) : Dialog(UpdateTemplate()), checkedMax_(checkedMax) {}
  int count = 5;
  int unit = 0;
  int dropDowns = 0;
  int selectionChanges = 0;

 protected:
  bool OnInitDialog() override {
    auto* list = ItemAs<DropDownList>(kUnitList);
    for (const char* u : {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)", "Month(s)", "Year(s)"}) list->AddString(u);
    ItemAs<Spin>(kCountSpin)->SetRange(1, 100);
    return Dialog::OnInitDialog();
  }
  void DoDataExchange(DataExchange& dx) override {
    dx.Int(kCountEdit, count);
    // Checks the count just read; out of range or not a number, the dialog stays open with a
    // message, as the range-check tests show.
    dx.Range(count, 1, checkedMax_);
    dx.ListIndex(kUnitList, unit);
  }
  bool OnCommand(int id, int code, WindowHandle source) override {
    // Counts the list's notifications, then passes every command on so OK and Cancel still close
    // the dialog.
    if (id == kUnitList && code == notify::kDropDown) ++dropDowns;
    if (id == kUnitList && code == notify::kSelectionChange) ++selectionChanges;
    return Dialog::OnCommand(id, code, source);
  }

 private:
  int checkedMax_;
};

TEST(DialogUnits, ConvertAtOneAndAHalfAcrossAndOnePointSixTwoFiveDown) {
  // 160 x 1.5 = 240 across; 160 x 1.625 = 260 down.
  EXPECT_EQ(DialogUnitsToPixelsX(160), 240);
  EXPECT_EQ(DialogUnitsToPixelsY(160), 260);
  EXPECT_EQ(DialogUnitsToPixelsY(161), 262);  // 261.625 rounds up
  EXPECT_EQ(DialogUnitsToPixelsX(1), 2);      // 1.5 rounds half away from zero
  Rect r = DialogUnitsToPixels(DuRect{6, 68, 148, 37});
  // Trace: left 6 x 1.5 = 9, top 68 x 1.625 = 110.5 giving 111, right (6 + 148) x 1.5 = 231,
  // bottom (68 + 37) x 1.625 = 170.625 giving 171.
  EXPECT_EQ(r, (Rect{9, 111, 231, 171}));
}

TEST(DialogRangeCheck, OutOfRangeKeepsTheDialogOpenWithTheMessageAndFocusOnTheField) {
  testing::ScriptedSystem s;
  // 500 fails the check and shows the message; after it is answered, 42 is typed and OK accepts
  // it.
  s.Drive(R"(type 1063 500
ok
expect-text Please enter a whole number between 1 and 100.
answer ok
type 1063 42
ok
)");
  CountDialog dlg;
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.count, 42);
}

TEST(DialogRangeCheck, TextThatIsNoNumberIsRefusedAndCancelKeepsTheMember) {
  testing::ScriptedSystem s;
  // A numbers-only box drops letters, so "7x" arrives as "7"; an empty box is no number.
  s.Drive(R"(type 1063 7x
key back
ok
expect-text Please enter a whole number.
answer ok
cancel
)");
  CountDialog dlg;
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  // Cancel reads nothing back, so the member keeps its initial 5.
  EXPECT_EQ(dlg.count, 5);
}

TEST(DialogSpin, ArrowsStopAtTheRangeButTypedValuesPass) {
  testing::ScriptedSystem s;
  // Allows up to 1000 on OK, so the typed 500 passes while the arrows still stop at 100.
  CountDialog dlg(1000);
  // Spin at dialog units (80,32)-(90,44): pixels 120..135 across, 52..72 down,
  // below the 26-pixel taskbar on the screen. The up arrow is the top half.
  s.Drive(R"(type 1063 99
tap 127 80
tap 127 80
tap 127 80
expect-text 100
type 1063 500
ok
)");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.count, 500);
}

TEST(DialogSpin, AnArrowMovesAnOutOfRangeValueIntoTheRange) {
  testing::ScriptedSystem s;
  CountDialog dlg(1000);
  // y 94 is in the lower half, the down arrow: from 500 it gives 100, the range's top, not 499.
  s.Drive(R"(type 1063 500
tap 127 94
ok
)");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.count, 100);
}

TEST(DialogDropDown, ChoosingAnEntryNotifiesDropDownAndSelectionChange) {
  testing::ScriptedSystem s;
  CountDialog dlg;
  // Choosing entry 3 twice: each choice opens the list, but only the first changes the selection.
  s.Drive(R"(select 1061 3
select 1061 3
ok
)");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.unit, 3);
  EXPECT_EQ(dlg.dropDowns, 2);
  EXPECT_EQ(dlg.selectionChanges, 1);  // the second choice changed nothing
}

TEST(DialogDropDown, TheStylusOpensTheListAndPicksAnEntry) {
  testing::ScriptedSystem s;
  CountDialog dlg;
  // List at (141,52)-(231,72) on screen y 78..98; the opened list starts below it,
  // 14 pixels per entry: entry 2 ("Hour(s)") at y 99 + 28 + 7.
  s.Drive(R"(tap 180 88
tap 180 134
expect-text Hour(s)
ok
)");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.unit, 2);
  EXPECT_EQ(dlg.dropDowns, 1);
  EXPECT_EQ(dlg.selectionChanges, 1);
}

TEST(DialogKeys, EnterPressesTheDefaultButtonAndEscapeCancels) {
  // Each pair is a script and the result DoModal must return.
  for (auto [script, expected] : {std::pair{"key enter\n", kIdOk}, std::pair{"key escape\n", kIdCancel}}) {
    testing::ScriptedSystem s;
    s.Drive(script);
    CountDialog dlg;
    EXPECT_EQ(dlg.DoModal(), expected) << script;
  }
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(DialogDropDown, KeysMoveInTheOpenedListAndEnterChooses) {
  testing::ScriptedSystem s;
  CountDialog dlg;
  // Clicking opens the list; two downs move from Second(s) to Hour(s) and Enter chooses it.
  s.Drive("click 1061\nkey down\nkey down\nkey enter\nexpect-text Hour(s)\nok\n");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.unit, 2);
  EXPECT_EQ(dlg.selectionChanges, 1);
}

TEST(DialogDropDown, ATypedLetterSelectsTheNextEntryStartingWithIt) {
  // Entries: Second(s) Minute(s) Hour(s) Day(s) Month(s) Year(s); Second(s) is chosen.
  // Opening and closing the list gives it the focus.
  const std::string focus = "click 1061\nkey escape\n";
  struct Case {
    std::string keys;
    int unit;
    int selectionChanges;
  } cases[] = {
      {"key m\n", 1, 1},
      {"key m\nkey m\n", 4, 2},
      {"key m\nkey m\nkey m\n", 1, 3},  // round to the first again
      {"key d shift\n", 3, 1},            // either case
      {"key s\n", 0, 0},                  // only the chosen entry starts with it
      {"key x\n", 0, 0},                  // none does
  };
  // Traces: "m" goes to Minute(s), a second "m" to Month(s), a third wraps back to Minute(s), each
  // a selection change.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::ScriptedSystem s;
    CountDialog dlg;
    s.Drive(focus + c.keys + "ok\n");
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
    EXPECT_EQ(dlg.unit, c.unit);
    EXPECT_EQ(dlg.selectionChanges, c.selectionChanges);
  }
}

TEST(DialogDropDown, ATypedLetterInTheOpenListMovesItsHighlightForEnter) {
  testing::ScriptedSystem s;
  CountDialog dlg;
  // "y" in the open list moves its highlight to Year(s), entry 5, and Enter chooses it.
  s.Drive("click 1061\nkey y\nkey enter\nexpect-text Year(s)\nok\n");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.unit, 5);
  EXPECT_EQ(dlg.selectionChanges, 1);
}

}  // namespace
}  // namespace ui
