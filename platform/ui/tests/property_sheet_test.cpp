/*
 * Tests a two-page property sheet in which each page exchanges its members with its own controls
 * and counts its OK and Cancel calls. Sheet owns both pages and adds them in order, so General is
 * the page in front when the sheet opens. Scripts click and type into the front page and switch
 * tabs with "select 12320". The tests check that Cancel leaves every member unchanged, that OK
 * saves each page that was shown, and that a page failing its range check stays in front.
 */
#include "platform/ui/property_sheet.h"

#include <gtest/gtest.h>

#include "platform/ui/data_exchange.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

constexpr int kStarsCheck = 1030;
constexpr int kCountEdit = 1063;
constexpr int kLabelsCheck = 1035;

class GeneralPage : public PropertyPage {
 public:
  GeneralPage()
      : PropertyPage(DialogTemplate{211, "General", 160, 161,
                                    {MakeControlTemplate(ControlKind::CheckBox, kStarsCheck, "Display Stars",
                                                         {21, 29, 117, 10}, kDefaultControlStyle | kButtonTextLeft),
                                     MakeControlTemplate(ControlKind::Edit, kCountEdit, "", {21, 45, 40, 12},
                                                         kDefaultControlStyle | kEditNumber)}}) {}
  int stars = 1;
  int count = 10;
  int oks = 0;
  int cancels = 0;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    dx.Check(kStarsCheck, stars);
    dx.Int(kCountEdit, count);
    // Range refuses any count outside 1 to 100 and holds the page in front, as the 500 case shows.
    dx.Range(count, 1, 100);
  }
  // The counters show which pages were told of OK or Cancel, which the tests compare with which
  // pages were shown.
  void OnPageOK() override { ++oks; }
  void OnPageCancel() override { ++cancels; }
};

class ExtrasPage : public PropertyPage {
 public:
  ExtrasPage()
      : PropertyPage(DialogTemplate{213, "Extras", 160, 161,
                                    {MakeControlTemplate(ControlKind::CheckBox, kLabelsCheck, "Display object name",
                                                         {21, 29, 117, 10}, kDefaultControlStyle | kButtonTextLeft)}}) {}
  int labels = 0;
  int oks = 0;
  int cancels = 0;

 protected:
  void DoDataExchange(DataExchange& dx) override { dx.Check(kLabelsCheck, labels); }
  void OnPageOK() override { ++oks; }
  void OnPageCancel() override { ++cancels; }
};

// The pages are members declared before sheet, so they are built first and are destroyed after it.
struct Sheet {
  GeneralPage general;
  ExtrasPage extras;
  PropertySheet sheet{"Display Options"};
  Sheet() {
    sheet.AddPage(&general);
    sheet.AddPage(&extras);
  }
};

TEST(PropertySheetTest, CancelLeavesEveryMemberAndTellsOnlyTheMadePages) {
  testing::ScriptedSystem s;
  Sheet sh;
  // The edits on General are thrown away by cancel, so stars and count keep 1 and 10.
  s.Drive("click 1030\ntype 1063 55\ncancel\n");
  EXPECT_EQ(sh.sheet.DoModal(), kIdCancel);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(sh.general.stars, 1);
  EXPECT_EQ(sh.general.count, 10);
  EXPECT_EQ(sh.general.cancels, 1);
  // Extras was never made, so it is not told of the cancel.
  EXPECT_EQ(sh.extras.cancels, 0);  // never shown
}

TEST(PropertySheetTest, OkSavesEveryShownPage) {
  testing::ScriptedSystem s;
  Sheet sh;
  // Trace: General's edits, then a switch to tab 1 (Extras) and its check, then ok. Both pages
  // were shown, so both save and both see OK; clicking stars flips 1 to 0.
  s.Drive("click 1030\ntype 1063 55\nselect 12320 1\nexpect-text Extras [active]\nclick 1035\nok\n");
  EXPECT_EQ(sh.sheet.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(sh.general.stars, 0);
  EXPECT_EQ(sh.general.count, 55);
  EXPECT_EQ(sh.extras.labels, 1);
  EXPECT_EQ(sh.general.oks, 1);
  EXPECT_EQ(sh.extras.oks, 1);
}

TEST(PropertySheetTest, APageThatFailsItsCheckStaysInFront) {
  testing::ScriptedSystem s;
  Sheet sh;
  // Tabs lie below the 262-pixel page: "Extras" is the second tab.
  s.Drive("type 1063 500\nselect 12320 1\nexpect-text between 1 and 100\nanswer ok\n"
          "expect-text General [active]\ntype 1063 99\nok\n");
  EXPECT_EQ(sh.sheet.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  // -1 once the sheet has closed.
  EXPECT_EQ(sh.sheet.ActiveIndex(), -1);  // the sheet is gone
  EXPECT_EQ(sh.general.count, 99);
  // Extras was never shown, so it gets no OK.
  EXPECT_EQ(sh.extras.oks, 0);
}

}  // namespace
}  // namespace ui
