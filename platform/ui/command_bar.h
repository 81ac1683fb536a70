#pragma once
// The command bar at the bottom of a handheld frame: the menu bar's titles on the
// left (each opens its menu upwards), then buttons with 16 x 16 images taken from a
// strip bitmap. Check buttons keep a pressed state; holding the stylus on a button
// shows its tooltip instead of running it. Commands go to the target window.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace ui {

inline constexpr int kCommandBarImageSizePx = 16;
// How long the stylus rests on a button before its tooltip shows.
inline constexpr int kTooltipHoldMs = 500;

enum class CommandBarButtonStyle { Push, Check };

struct CommandBarButton {
  int command = 0;
  int image = 0;  // cell of the strip bitmap
  CommandBarButtonStyle style = CommandBarButtonStyle::Push;
  bool enabled = true;
  bool checked = false;
};

class TooltipWindow;

class CommandBar : public Window {
 public:
  CommandBar();
  ~CommandBar() override;

  // Creates the bar along the bottom of parent's client area.
  bool CreateBar(Window& parent);
  // Commands go here (default: the parent).
  void SetCommandTarget(Window* target);

  void InsertMenuBar(std::vector<Menu> menus);
  std::vector<Menu>& Menus() { return menus_; }
  // The strip of 16 x 16 images, imageCount cells side by side.
  bool AddBitmap(gfx::Handle strip, int imageCount);
  bool AddButtons(const std::vector<CommandBarButton>& buttons);
  // Standard adornments: the handheld shell puts none on the bar itself.
  bool AddAdornments() { return IsCreated(); }
  // One tip per item of the bar: the menu titles first, then the buttons.
  void SetToolTips(std::vector<std::string> tips) { tips_ = std::move(tips); }

  bool SetButtonCheck(int command, bool checked);
  bool IsButtonChecked(int command) const;
  bool EnableButton(int command, bool enabled);
  const std::vector<CommandBarButton>& Buttons() const { return buttons_; }

  // Opens menu index as a tap on its title would; the open pop-up, if any.
  void OpenMenu(int index);
  MenuPopup* OpenPopup() const;
  // The tooltip showing now ("" when none).
  std::string ShownTooltip() const;

  // Where a menu's title and a button lie, in the bar's coordinates.
  Rect MenuTitleRect(int index) const;
  Rect ButtonRect(int index) const;

  std::string ClassName() const override { return "CommandBar"; }
  // The menu titles, then "[<tooltip> checked]" for each pressed-in check button.
  std::string VisibleText() const override;
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnStylusMove(Point p) override;
  void OnStylusUp(Point p) override;
  void OnTimer(int id) override;
  void OnDestroy() override;

 private:
  int ButtonAt(Point p) const;
  int MenuTitleAt(Point p) const;
  void HideTooltip();
  Window* Target() const;

  std::vector<Menu> menus_;
  std::vector<CommandBarButton> buttons_;
  std::vector<std::string> tips_;
  gfx::Handle strip_ = gfx::kNoHandle;
  int imageCount_ = 0;
  WindowHandle target_ = kNoWindow;
  std::unique_ptr<MenuPopup> popup_;
  std::unique_ptr<TooltipWindow> tooltip_;
  int openMenu_ = -1;  // its title is drawn lit while the menu is open
  int pressedButton_ = -1;
  bool pressedInside_ = false;
};

}  // namespace ui
