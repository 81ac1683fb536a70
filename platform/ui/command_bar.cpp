/*
 * Implements a bar across the bottom of its parent that holds menu titles followed by image
 * buttons, with their layout worked out from text widths each time it is needed. A tap on a title
 * opens a MenuPopup, with its items updated for the target window. A tap released on an enabled
 * button posts a Command message to the target. Holding a button shows a tooltip from tips_, which
 * holds the menus' entries first and the buttons' after. The target is stored as a handle and
 * looked up on each use.
 */
#include "platform/ui/command_bar.h"

#include <algorithm>

#include "platform/ui/paint_util.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// This id must stay below kOpenMenuTimerBase, because OnTimer treats every id from that base up as
// a menu to open.
constexpr int kTooltipTimerId = 1;
// Opens the menu of a title tapped while another menu was open: timer kOpenMenuTimerBase + menu.
constexpr int kOpenMenuTimerBase = 100;
// The images' background, the button face of their strip: the bar's own colour shows through it,
// so a picture keeps its outline when the bar is tinted (red mode) in the colour of its lines.
constexpr gfx::Colour kImageFace = gfx::Rgb(192, 192, 192);
constexpr int kMenuTitlePadPx = 6;
constexpr int kButtonWidthPx = 23;
constexpr int kButtonsGapPx = 4;
constexpr int kTooltipPadPx = 3;

// Image `image` of the strip with its top-left at `at`, its face left out.
void DrawImage(gfx::Handle dc, Point at, gfx::Handle strip, int image) {
  // Without a pixel surface behind the strip, nothing is drawn.
  const gfx::Surface* pixels = gfx::DcSurface(strip);
  if (!pixels) return;
  // Images lie side by side in the strip, so image n starts at column n × kCommandBarImageSizePx.
  // Rows and columns past the strip's size are clipped.
  const int left = image * kCommandBarImageSizePx;
  for (int y = 0; y < kCommandBarImageSizePx && y < pixels->height; ++y) {
    for (int x = 0; x < kCommandBarImageSizePx && left + x < pixels->width; ++x) {
      const gfx::Colour pixel = pixels->pixels[static_cast<size_t>(y) * pixels->width + left + x];
      // Pixels in the face colour are left out, so the bar's own colour shows through.
      if (pixel != kImageFace) gfx::SetPixel(dc, at.x + x, at.y + y, pixel);
    }
  }
}
}  // namespace

// A top-level popup for a button's tip. kTextNoPrefix shows an '&' as it is, not as a mnemonic.
class TooltipWindow : public Window {
 public:
  std::string ClassName() const override { return "Tooltip"; }
  bool IsTransientPopup() const override { return true; }
  gfx::Colour BackgroundColour() const override { return SystemColour(SysColour::InfoBackground); }

 protected:
  void OnPaint(gfx::Handle dc) override {
    Rect c = ClientRect();
    OutlineBox(dc, c, SystemColour(SysColour::WindowFrame));
    DrawLabel(dc, Text(), c, SystemColour(SysColour::InfoText),
              gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix);
  }
};

CommandBar::CommandBar() = default;
CommandBar::~CommandBar() { Destroy(); }

bool CommandBar::CreateBar(Window& parent) {
  Rect client = parent.ClientRect();
  // The bar takes a strip kMenuBarHeightPx high along the bottom of the parent's client area,
  // across its full width.
  Rect r{client.left, client.bottom - kMenuBarHeightPx, client.right, client.bottom};
  if (!Create(parent.System(), &parent, r, "", 0, kStyleVisible)) return false;
  // Commands go to the parent until SetCommandTarget changes the target.
  target_ = parent.Handle();
  return true;
}

void CommandBar::SetCommandTarget(Window* target) { target_ = target ? target->Handle() : kNoWindow; }

// The target is found from its handle on every use. Before the bar is created there is no target.
Window* CommandBar::Target() const { return IsCreated() ? System().Find(target_) : nullptr; }

void CommandBar::InsertMenuBar(std::vector<Menu> menus) {
  menus_ = std::move(menus);
  Invalidate();
}

bool CommandBar::AddBitmap(gfx::Handle strip, int imageCount) {
  if (strip == gfx::kNoHandle || imageCount < 1) return false;
  strip_ = strip;
  imageCount_ = imageCount;
  Invalidate();
  return true;
}

bool CommandBar::AddButtons(const std::vector<CommandBarButton>& buttons) {
  // Buttons are appended, so each one's position and tips_ entry follow the buttons already added.
  if (!IsCreated()) return false;
  buttons_.insert(buttons_.end(), buttons.begin(), buttons.end());
  Invalidate();
  return true;
}

bool CommandBar::SetButtonCheck(int command, bool checked) {
  for (CommandBarButton& b : buttons_) {
    if (b.command == command) {
      // The result is true for any button with this command, even one already in the requested
      // state. A repaint happens only on a change.
      if (b.checked != checked) {
        b.checked = checked;
        Invalidate();
      }
      return true;
    }
  }
  return false;
}

bool CommandBar::IsButtonChecked(int command) const {
  return std::any_of(buttons_.begin(), buttons_.end(),
                     [&](const CommandBarButton& b) { return b.command == command && b.checked; });
}

bool CommandBar::EnableButton(int command, bool enabled) {
  for (CommandBarButton& b : buttons_) {
    if (b.command == command) {
      b.enabled = enabled;
      Invalidate();
      return true;
    }
  }
  return false;
}

// index must be below menus_.size(). Each title is its bold text width plus 12. For titles 30 and
// 40 pixels wide, title 0 spans 0 to 42 and title 1 spans 42 to 94.
Rect CommandBar::MenuTitleRect(int index) const {
  int x = 0;
  for (int i = 0; i < index; ++i) x += TextSize(menus_[i].text, DialogBoldFont()).cx + 2 * kMenuTitlePadPx;
  int w = TextSize(menus_[index].text, DialogBoldFont()).cx + 2 * kMenuTitlePadPx;
  return Rect{x, 1, x + w, ClientRect().bottom};
}

Rect CommandBar::ButtonRect(int index) const {
  // Buttons start four pixels after the last title. Continuing the example, button 0 spans 98 to
  // 121 and button 1 spans 121 to 144.
  int x = menus_.empty() ? 0 : MenuTitleRect(static_cast<int>(menus_.size()) - 1).right + kButtonsGapPx;
  x += index * kButtonWidthPx;
  return Rect{x, 2, x + kButtonWidthPx, ClientRect().bottom - 1};
}

int CommandBar::MenuTitleAt(Point p) const {
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    if (gfx::RectContains(MenuTitleRect(i), p)) return i;
  }
  return -1;
}

int CommandBar::ButtonAt(Point p) const {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    if (gfx::RectContains(ButtonRect(i), p)) return i;
  }
  return -1;
}

// A popup object that has already closed counts as no open popup.
MenuPopup* CommandBar::OpenPopup() const { return popup_ && popup_->IsCreated() ? popup_.get() : nullptr; }

void CommandBar::OpenMenu(int index) {
  if (index < 0 || index >= static_cast<int>(menus_.size())) return;
  if (OpenPopup()) OpenPopup()->CloseAll();
  // The items are copied, so UpdateMenuItems can adjust them for the target without changing the
  // stored menus.
  std::vector<MenuItem> items = menus_[index].items;
  if (Window* target = Target()) UpdateMenuItems(*target, items);
  // The new popup replaces the previous one, which was closed above.
  popup_ = std::make_unique<MenuPopup>(std::move(items), target_, nullptr);
  popup_->SetOnClosed([this, index] {
    openMenu_ = -1;
    Invalidate();
    // Closed by a tap on another title: that menu opens (this one's title only closes it). From
    // a timer, as the closing menu is still handling the tap.
    const int other = MenuTitleAt(ScreenToClient(System().LastStylusPoint()));
    // A tap on the open menu's own title only closes it. The zero-delay timer opens the other menu
    // once the tap has been handled.
    if (other >= 0 && other != index) SetTimer(kOpenMenuTimerBase + other, 0);
  });
  Rect title = MenuTitleRect(index);
  // If the popup fails to open, openMenu_ keeps its old value.
  if (!popup_->Open(System(), ClientToScreen(Point{title.left, 0}), true, TopLevel())) return;
  openMenu_ = index;
  Invalidate();
}

std::string CommandBar::ShownTooltip() const {
  return tooltip_ && tooltip_->IsCreated() ? tooltip_->Text() : std::string();
}

void CommandBar::HideTooltip() {
  // Kills a pending tooltip timer as well as removing a tip already shown.
  KillTimer(kTooltipTimerId);
  if (tooltip_) tooltip_->Destroy();
}

void CommandBar::OnDestroy() {
  HideTooltip();
  if (MenuPopup* open = OpenPopup()) {
    open->SetOnClosed(nullptr);  // the bar is going: nothing to unlight or open
    open->CloseAll();
  }
}

void CommandBar::OnStylusDown(Point p) {
  // Titles take precedence over buttons.
  int menu = MenuTitleAt(p);
  if (menu >= 0) {
    OpenMenu(menu);
    return;
  }
  pressedButton_ = ButtonAt(p);
  // A miss or a disabled button leaves nothing tracked.
  if (pressedButton_ < 0 || !buttons_[pressedButton_].enabled) {
    pressedButton_ = -1;
    return;
  }
  pressedInside_ = true;
  // The tooltip shows only if the stylus is still down after kTooltipHoldMs.
  SetTimer(kTooltipTimerId, kTooltipHoldMs);
  Invalidate();
}

void CommandBar::OnStylusMove(Point p) {
  if (pressedButton_ < 0) return;
  bool inside = gfx::RectContains(ButtonRect(pressedButton_), p);
  if (inside != pressedInside_) {
    pressedInside_ = inside;
    Invalidate();
  }
}

void CommandBar::OnTimer(int id) {
  // Menu-opening timers run once and carry the menu's index above the base.
  if (id >= kOpenMenuTimerBase) {
    KillTimer(id);
    OpenMenu(id - kOpenMenuTimerBase);
    return;
  }
  if (id != kTooltipTimerId) return;
  KillTimer(kTooltipTimerId);
  // A release before the timer fires shows no tip.
  if (pressedButton_ < 0) return;
  // With three menus, button 1's tip is tips_[4].
  size_t tipIndex = menus_.size() + static_cast<size_t>(pressedButton_);
  if (tipIndex >= tips_.size() || tips_[tipIndex].empty()) return;
  const std::string& tip = tips_[tipIndex];
  Size text = TextSize(tip);
  Rect button = ButtonRect(pressedButton_);
  Point at = ClientToScreen(Point{button.left, 0});
  int width = text.cx + 2 * kTooltipPadPx + 2;
  int height = text.cy + 2 * kTooltipPadPx;
  // Keeps the tip on screen. For a screen 240 wide, a tip 60 wide and a button at x 200, x becomes
  // 180. The max with 0 keeps clamp's upper bound from falling below its lower bound when the tip
  // is wider than the screen.
  int x = std::clamp(at.x, 0, std::max(0, System().ScreenSize().cx - width));
  tooltip_ = std::make_unique<TooltipWindow>();
  // The tip sits just above the button with a one-pixel gap, as a window without a parent owned by
  // the top-level window.
  tooltip_->Create(System(), nullptr, Rect{x, at.y - height - 1, x + width, at.y - 1}, tip, 0, kStyleVisible);
  tooltip_->SetOwner(TopLevel());
}

void CommandBar::OnStylusUp(Point p) {
  int index = pressedButton_;
  pressedButton_ = -1;
  // Checked before HideTooltip destroys the tip.
  bool tipShown = tooltip_ && tooltip_->IsCreated();
  HideTooltip();
  Invalidate();
  // A hold that showed the tip only asked what the button does.
  if (index < 0 || tipShown || !gfx::RectContains(ButtonRect(index), p)) return;
  CommandBarButton& b = buttons_[index];
  // A check-style button flips its own state before the command is posted.
  if (b.style == CommandBarButtonStyle::Check) b.checked = !b.checked;
  if (Window* target = Target()) {
    Message m;
    m.kind = MessageKind::Command;
    m.id = b.command;
    m.code = notify::kClicked;
    target->Post(m);
  }
}

std::string CommandBar::VisibleText() const {
  std::string all;
  // Titles are joined by spaces. With menus "File" and "Edit" and a checked button whose tip is
  // "Bold", the result is "File Edit [Bold checked]".
  for (const Menu& m : menus_) all += (all.empty() ? "" : " ") + m.text;
  // Pressed-in check buttons, by their tooltips (or their commands without one).
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i].checked) continue;
    size_t tip = menus_.size() + i;
    std::string name = tip < tips_.size() && !tips_[tip].empty() ? tips_[tip] : std::to_string(buttons_[i].command);
    all += " [" + name + " checked]";
  }
  return all;
}

gfx::Colour CommandBar::BackgroundColour() const { return SystemColour(SysColour::Menu); }

void CommandBar::OnPaint(gfx::Handle dc) {
  Rect c = ClientRect();
  // A shadow line runs along the top of the bar.
  HorizontalLine(dc, 0, c.right, 0, SystemColour(SysColour::ButtonShadow));
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    Rect r = MenuTitleRect(i);
    bool open = i == openMenu_;
    if (open) FillBox(dc, r, SystemColour(SysColour::Highlight));
    DrawLabel(dc, menus_[i].text, r, SystemColour(open ? SysColour::HighlightText : SysColour::MenuText),
              gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine, DialogBoldFont());
  }
  gfx::Handle source = gfx::kNoHandle;
  if (strip_ != gfx::kNoHandle) {
    // One memory DC serves the images of every button and is deleted after the loop.
    source = gfx::CreateMemoryDc();
    gfx::Select(source, strip_);
  }
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const CommandBarButton& b = buttons_[i];
    Rect r = ButtonRect(i);
    // A button looks pushed in when it is checked, or when it is pressed with the stylus still
    // inside it.
    bool down = b.checked || (i == pressedButton_ && pressedInside_);
    if (b.checked) FillBox(dc, InflateRect(r, -1, -1), SystemColour(SysColour::ButtonHighlight));
    if (down) BevelBox(dc, r, false);
    // The image is centred in the button and moved one pixel down and right when the button is
    // pushed in.
    int x = r.left + (gfx::RectWidth(r) - kCommandBarImageSizePx) / 2 + (down ? 1 : 0);
    int y = r.top + (gfx::RectHeight(r) - kCommandBarImageSizePx) / 2 + (down ? 1 : 0);
    // Image indexes outside the strip's count are not drawn.
    if (source != gfx::kNoHandle && b.image >= 0 && b.image < imageCount_) DrawImage(dc, {x, y}, source, b.image);
    if (!b.enabled) {
      // Greyed: every other pixel of the image in the face colour.
      for (int yy = y; yy < y + kCommandBarImageSizePx; ++yy) {
        // Odd rows start one pixel later, so the menu colour covers a checkerboard of the image.
        for (int xx = x + (yy & 1); xx < x + kCommandBarImageSizePx; xx += 2) {
          gfx::SetPixel(dc, xx, yy, SystemColour(SysColour::Menu));
        }
      }
    }
  }
  if (source != gfx::kNoHandle) gfx::DeleteDc(source);
}

}  // namespace ui
