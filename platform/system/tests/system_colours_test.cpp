/*
 * Tests that system colours can be tinted element by element and then restored from a saved set,
 * that unknown elements are refused and leave the set unchanged, and that the idle timer counts
 * its resets and measures idle time from the latest one.
 */
#include "platform/system/system_colours.h"

#include <gtest/gtest.h>

#include "platform/system/idle_timer.h"

namespace platform {
namespace {

constexpr std::uint32_t kRedModeElements[] = {0x40000000, 0x40000010, 0x40000020, 0x40000030,
                                              0x40000040, 0x40000060, 0x40000080};

TEST(SystemColours, TintThenRestoreTheSavedSet) {
  SystemColours colours = DefaultSystemColours();
  SaveSystemColours(colours);
  const auto original = colours.current;
  for (std::size_t i = 0; i < 7; ++i) {
    // The first six elements get 128,0,0 and the last one a darker 40,0,0.
    const ColourRef red = i < 6 ? ColourRefFromRgb(128, 0, 0) : ColourRefFromRgb(40, 0, 0);
    ASSERT_TRUE(SetSystemColour(colours, kRedModeElements[i], red));
    EXPECT_EQ(*GetSystemColour(colours, kRedModeElements[i]), red);
  }
  // ColourRefFromRgb puts red in the low byte, so 40,0,0 is stored as 0x000028.
  EXPECT_EQ(colours.current[6], 0x000028u);
  RestoreSystemColours(colours);
  EXPECT_EQ(colours.current, original);
}

TEST(SystemColours, UnknownElementsAreRefusedAndChangeNothing) {
  SystemColours colours = DefaultSystemColours();
  const SystemColours before = colours;
  // 0x40000001 and 0x40000070 lie between or beside the elements the first test accepts.
  for (std::uint32_t element : {0u, 16u, 0x40000001u, 0x40000070u, 0x40000100u}) {
    EXPECT_FALSE(SetSystemColour(colours, element, 0x123456)) << element;
    EXPECT_FALSE(GetSystemColour(colours, element)) << element;
  }
  EXPECT_EQ(colours.current, before.current);
  // Red goes in the low byte and blue in the high byte: 0x12,0x34,0x56 becomes 0x563412.
  EXPECT_EQ(ColourRefFromRgb(0x12, 0x34, 0x56), 0x563412u);
}

TEST(IdleTimer, ResetsAreCountedAndTimed) {
  IdleTimer timer;
  EXPECT_EQ(IdleMilliseconds(timer, 700, 200), 500);
  ResetIdleTimer(timer, 1'000);
  ResetIdleTimer(timer, 6'000);
  EXPECT_EQ(timer.resetCount, 2u);
  // Idle time counts from the latest reset: 6,250 − 6,000 = 250.
  EXPECT_EQ(IdleMilliseconds(timer, 6'250), 250);
}

}  // namespace
}  // namespace platform
