// The handheld shell: full-screen requests and system colours.
#include "platform/ui/shell.h"

#include <gtest/gtest.h>

#include "platform/gfx/gfx.h"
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

}  // namespace
}  // namespace ui
