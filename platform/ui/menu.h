#pragma once
// Menus: items with commands, separators, check marks, greyed items and submenus,
// and the pop-up window that shows one (opening upwards from the menu bar, submenus
// to the side). Choosing an item posts its command to the menu's target window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

struct MenuItem {
  std::string text;
  int command = 0;
  bool separator = false;
  bool checked = false;
  bool greyed = false;
  std::vector<MenuItem> submenu;  // not empty: the item opens this submenu

  bool IsSubmenu() const { return !submenu.empty(); }
};

struct Menu {
  std::string text;  // the title on the menu bar
  std::vector<MenuItem> items;
};

MenuItem MenuCommand(std::string text, int command);
MenuItem MenuSeparator();
MenuItem MenuSubmenu(std::string text, std::vector<MenuItem> items);

// The item with this command anywhere in the tree, or nullptr.
MenuItem* FindMenuItem(std::vector<MenuItem>& items, int command);

// Asks target's update handlers for every item (check marks, greying) and lets it
// rewrite the items (the recent-file list) before they are shown.
void UpdateMenuItems(Window& target, std::vector<MenuItem>& items);

class MenuPopup : public Window {
 public:
  // items are copied; anchor: the screen point the menu opens from (its bottom-left
  // when it opens upwards, its top-left for a submenu).
  MenuPopup(std::vector<MenuItem> items, WindowHandle target, MenuPopup* parentMenu);
  ~MenuPopup() override;
  bool Open(WindowSystem& system, Point anchor, bool upwards, Window* owner);
  void CloseAll();
  // Run once when this menu closes, however it closes (the menu bar unlights its title).
  void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  const std::vector<MenuItem>& Items() const { return items_; }
  MenuPopup* OpenSubmenu() const { return child_.get(); }
  // Chooses item index as a tap would (opens a submenu or sends the command).
  void Choose(int index);

  std::string ClassName() const override { return "Menu"; }
  bool IsTransientPopup() const override { return true; }
  std::string VisibleText() const override;
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnStylusMove(Point p) override;
  void OnStylusUp(Point p) override;
  void OnDestroy() override;

 private:
  int ItemAt(Point screen) const;
  Rect ItemRect(int index) const;
  MenuPopup* Root();
  // The open popup (this or a submenu) under a screen point.
  MenuPopup* PopupAt(Point screen);
  void Track(Point screen);

  std::vector<MenuItem> items_;
  WindowHandle target_;
  MenuPopup* parentMenu_;
  std::unique_ptr<MenuPopup> child_;
  int highlighted_ = -1;
  std::function<void()> onClosed_;
};

}  // namespace ui
