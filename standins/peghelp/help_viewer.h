#pragma once
// The help viewer's window: full screen below the taskbar, one help page with its
// scroll bar, and the command bar with the View menu and the Back and Contents
// buttons. The page scrolls by dragging the stylus, by the scroll bar and by the
// keys; a tap on a link follows it, and Back returns to where the link was.
//
// Keys: up/down scroll a little, page up/down (space, shift+space) a page, home/end
// to either end; tab and shift+tab pick the next or previous link, enter follows it;
// left or backspace go back.
#include <memory>
#include <string>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/window.h"
#include "standins/peghelp/help_document.h"
#include "standins/peghelp/help_fonts.h"
#include "standins/peghelp/help_layout.h"
#include "standins/peghelp/help_location.h"

namespace help {

// Commands of the View menu and the command bar.
inline constexpr int kCmdBack = 101;
inline constexpr int kCmdContents = 102;
inline constexpr int kCmdExit = 103;

inline constexpr int kScrollBarWidthPx = 13;

class HelpViewer : public ui::Window {
 public:
  explicit HelpViewer(platform::MachineRoot device);
  ~HelpViewer() override;

  // The window, full screen under the taskbar; start is the place Contents returns to.
  bool CreateViewer(ui::WindowSystem& system, const HelpLocation& start);

  // Shows a place of the help; when remember is set, the place left can be gone back to.
  void Open(const HelpLocation& location, bool remember);
  void FollowLink(int link);
  bool Back();
  void ScrollTo(int y);
  void ScrollBy(int dy);

  int ScrollY() const { return scrollY_; }
  int MaxScrollY() const;
  const std::string& CurrentFile() const { return page_.file; }
  std::size_t BackDepth() const { return history_.size(); }
  const HelpDocument& Document() const { return page_.document; }
  const HelpLayout& Layout() const { return page_.layout; }
  // The part of the client area the page is drawn in (left of the scroll bar).
  ui::Rect PageArea() const;
  ui::Rect ScrollBarArea() const;
  int FocusedLink() const { return focusedLink_; }

  std::string ClassName() const override { return "HelpViewer"; }
  // The text of the page in view, so scripts can check what is shown: one line a block.
  std::string VisibleText() const override;
  bool AcceptsFocus() const override { return true; }
  bool OnCommand(int id, int code, ui::WindowHandle source) override;
  bool OnUpdateCommand(ui::CommandState& state) override;
  gfx::Colour BackgroundColour() const override;

 protected:
  bool OnCreate() override;
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(ui::Point p) override;
  void OnStylusMove(ui::Point p) override;
  void OnStylusUp(ui::Point p) override;
  void OnKeyDown(int key, bool shift) override;
  void OnClose() override;

 private:
  struct Page {
    std::string file;  // the file as named; empty for a message page
    HelpDocument document;
    HelpLayout layout;
  };
  // A place of the help to show again: a location, or a link that led outside the help.
  struct Place {
    HelpLocation location;
    std::string outsideTarget;
    int scrollY = 0;
  };
  enum class Press { None, Page, Thumb };

  Place Here() const;
  void Show(const Place& place);
  void ShowPage(std::string file, HelpDocument document);
  void ShowMessage(const std::string& markup);
  void PaintPage(gfx::Handle dc);
  void PaintScrollBar(gfx::Handle dc);
  ui::Rect ThumbRect() const;
  void PressScrollBar(ui::Point p);
  void MoveFocus(int direction);
  void ScrollIntoView(const gfx::Rect& box);
  void NavigationChanged();
  int LineStepPx() const;
  int PageStepPx() const;

  platform::MachineRoot device_;
  HelpFonts fonts_;
  ui::CommandBar commandBar_;
  gfx::Handle buttonImages_ = gfx::kNoHandle;
  HelpLocation home_;
  Page page_;
  Place shown_;  // what is shown, as asked for; its scrollY is kept by the history only
  std::vector<Place> history_;
  int scrollY_ = 0;
  int focusedLink_ = -1;
  Press press_ = Press::None;
  ui::Point pressPoint_;
  int pressScrollY_ = 0;
  int pressedLink_ = -1;
  bool dragging_ = false;
};

}  // namespace help
