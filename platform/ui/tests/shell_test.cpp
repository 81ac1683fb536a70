// The handheld shell: full-screen requests and system colours.
#include "platform/ui/shell.h"

#include <gtest/gtest.h>

#include "platform/gfx/gfx.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

TEST(ShellTest, FullScreenRequestsHideAndShowTaskbarAndInputPanelButton) {
  testing::ScriptedSystem s;
  Shell shell(s.System());
  EXPECT_TRUE(shell.TaskbarVisible());
  EXPECT_FALSE(shell.SipButtonVisible());
  EXPECT_FALSE(shell.FullScreen(nullptr, 0));
  shell.FullScreen(nullptr, kHideTaskbar | kHideSipButton);
  EXPECT_FALSE(shell.TaskbarVisible());
  shell.FullScreen(nullptr, kShowTaskbar | kShowSipButton);
  EXPECT_TRUE(shell.TaskbarVisible());
  EXPECT_TRUE(shell.SipButtonVisible());
}

TEST(ShellTest, TintedSystemColoursTintTheTaskbar) {
  testing::ScriptedSystem s;
  Shell shell(s.System());
  platform::SystemColours colours = platform::DefaultSystemColours();
  SetSystemColourSource(&colours);
  const gfx::Surface& before = s.System().ComposeScreen();
  gfx::Colour normal = gfx::SurfacePixel(before, 200, 2);
  ASSERT_TRUE(platform::SetSystemColour(colours, static_cast<uint32_t>(platform::SystemColourElement::TaskbarBackground),
                                        platform::ColourRefFromRgb(128, 0, 0)));
  s.System().RepaintAll();
  const gfx::Surface& after = s.System().ComposeScreen();
  EXPECT_EQ(gfx::SurfacePixel(after, 200, 2), gfx::Rgb(128, 0, 0));
  EXPECT_NE(normal, gfx::Rgb(128, 0, 0));
  SetSystemColourSource(nullptr);
}

// A night-vision tint paints the shell and the controls in two shades of red (the
// window background darker); every text must stay readable on what it is drawn on:
// edit boxes and lists, buttons, menus, the selection, the caption, and the labels of
// the tabs that are not chosen, drawn in window text on the button face.
TEST(ShellTest, TextsStayReadableOnATintThatPaintsThemLikeTheirBackgrounds) {
  platform::SystemColours colours = platform::DefaultSystemColours();
  for (platform::SystemColourElement element : platform::kSystemColourElements) {
    const bool window = element == platform::SystemColourElement::WindowBackground;
    ASSERT_TRUE(platform::SetSystemColour(colours, static_cast<uint32_t>(element),
                                          window ? platform::ColourRefFromRgb(40, 0, 0)
                                                 : platform::ColourRefFromRgb(128, 0, 0)));
  }
  SetSystemColourSource(&colours);
  const struct {
    SysColour text, background;
  } pairs[] = {{SysColour::WindowText, SysColour::Window},       {SysColour::ButtonText, SysColour::ButtonFace},
               {SysColour::MenuText, SysColour::Menu},           {SysColour::HighlightText, SysColour::Highlight},
               {SysColour::CaptionText, SysColour::ActiveCaption}, {SysColour::WindowText, SysColour::ButtonFace}};
  // Half the brightness range between text and background, in the tint's one channel.
  constexpr int kReadableDifference = 120;
  for (const auto& pair : pairs) {
    const gfx::Colour text = SystemColour(pair.text), background = SystemColour(pair.background);
    EXPECT_GE(std::abs(gfx::RedOf(text) - gfx::RedOf(background)), kReadableDifference)
        << static_cast<int>(pair.text) << " on " << static_cast<int>(pair.background);
    EXPECT_EQ(gfx::GreenOf(text), 0) << "the text keeps the tint";
  }
  SetSystemColourSource(nullptr);
}

class ZoneDialog : public Dialog {
 public:
  ZoneDialog() : Dialog(Template()) {}
  int zone = 0;

 protected:
  void DoDataExchange(DataExchange& dx) override { dx.Int(1022, zone); }

 private:
  static DialogTemplate Template() {
    return DialogTemplate{132, "Set Location", 160, 161,
                          {MakeControlTemplate(ControlKind::Edit, 1022, "", {10, 10, 40, 12}, kDefaultControlStyle | kEditNumber)}};
  }
};

TEST(ShellTest, TheInputPanelButtonOpensAKeyboardThatTypesIntoTheFocusedField) {
  testing::ScriptedSystem s;
  Shell shell(s.System());
  shell.FullScreen(nullptr, kShowSipButton);
  ASSERT_EQ(s.System().FindTopLevelByClass("SipWndClass", ""), shell.InputPanelWindow());
  // The button at the right end of the bottom strip; the panel's keys are 20 x 20
  // from y 214: "5" and "4" in the top row, then backspace and "0".
  s.Drive("click 1022\ntap 227 307\ntap 90 224\ntap 70 224\ntap 230 224\ntap 190 224\ntap 227 307\nok\n");
  ZoneDialog dlg;
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(dlg.zone, 50);
  EXPECT_FALSE(shell.InputPanelWindow()->IsVisible());
}

}  // namespace
}  // namespace ui
