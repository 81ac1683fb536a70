// The toolkit on the desktop: captioned dialogs, the system menu and its added item.
#include <gtest/gtest.h>

#include "platform/gfx/gfx.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

constexpr int kAboutCommand = 16;

class InstallerWindow : public Dialog {
 public:
  InstallerWindow() : Dialog(DialogTemplate{102, "Tarvik", 200, 80, {}}) {}
  int abouts = 0;

 protected:
  bool OnInitDialog() override {
    SystemMenu().push_back(MenuSeparator());
    SystemMenu().push_back(MenuCommand("&About Tarvik...", kAboutCommand));
    SetIcon(gfx::CreateBitmap(32, 32, gfx::Rgb(0, 128, 0)));
    return Dialog::OnInitDialog();
  }
  bool OnCommand(int id, int code, WindowHandle source) override {
    if (id == kAboutCommand) {
      ++abouts;
      return true;
    }
    return Dialog::OnCommand(id, code, source);
  }
};

TEST(DesktopDialog, ATopLevelCaptionedWindowCentredOnTheDesktopScreen) {
  testing::ScriptedSystem s(Flavour::Desktop);
  InstallerWindow w;
  s.Drive("wait 1\ncancel\n");
  s.System().PostTask([&] {
    Rect r = w.WindowRect();
    EXPECT_EQ(gfx::RectWidth(r), 300 + 2 * kFrameBorderPx);
    EXPECT_EQ(gfx::RectHeight(r), 130 + 2 * kFrameBorderPx + kCaptionHeightPx);
    EXPECT_EQ(r.left, (800 - gfx::RectWidth(r)) / 2);
    EXPECT_EQ(r.top, (600 - gfx::RectHeight(r)) / 2);
    // The icon is drawn at the left of the title bar.
    const gfx::Surface& screen = s.System().ComposeScreen();
    EXPECT_EQ(gfx::SurfacePixel(screen, r.left + kFrameBorderPx + 8, r.top + kFrameBorderPx + 8), gfx::Rgb(0, 128, 0));
  });
  EXPECT_EQ(w.DoModal(), kIdCancel);
}

TEST(DesktopDialog, TheSystemMenuCarriesTheAddedItemAndTheCloseBoxCancels) {
  testing::ScriptedSystem s(Flavour::Desktop);
  InstallerWindow w;
  // The window lies at (247, 223), 306 x 154: its icon at the left of the title bar,
  // the system menu below it ("&Close", a separator, the added item), the close box
  // at the right end of the title bar.
  s.Drive("tap 255 232\nexpect-text &About Tarvik...\ntap 270 279\ntap 537 232\n");
  EXPECT_EQ(w.DoModal(), kIdCancel);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_EQ(w.abouts, 1);
}

}  // namespace
}  // namespace ui
