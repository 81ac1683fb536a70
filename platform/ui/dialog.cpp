/*
 * Dialog turns a DialogTemplate into a window and owns the controls it creates from it, converting
 * each rectangle from dialog units to pixels. DoModal and CreateModeless create the top-level
 * window, install the Enter/Escape/Tab key filter, create the controls and call OnInitDialog,
 * which loads the members through DoDataExchange, then focus the first tab stop. DoModal runs the
 * system loop until EndDialog sets ended_ or the window is gone. OK, Cancel and the system menu's
 * Close reach OnCommand, which routes them to OnOK (save and validate first) or OnCancel.
 * ClientRect, ClientOrigin, PlaceOnScreen, OnStylusDown and PaintFrame share the same border and
 * caption geometry and must stay in step.
 */
#include "platform/ui/dialog.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/edit.h"
#include "platform/ui/int_text.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/spin.h"
#include "platform/ui/static_text.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// The system menu's own command.
constexpr int kSysCmdClose = 0xF060;
// Side of the title bar icon, also used for the width of the tap zone that opens the system menu.
constexpr int kIconSizePx = 16;
}  // namespace

Dialog::Dialog(DialogTemplate dialogTemplate, Window* owner)
    : template_(std::move(dialogTemplate)), owner_(owner) {
  // The system menu starts with one Close item; OnCommand turns its command into OnClose, which
  // cancels.
  systemMenu_.push_back(MenuCommand("&Close", kSysCmdClose));
}

// Destroying here, before the members go, lets OnDestroy close an open system menu popup while
// systemMenuPopup_ still exists.
Dialog::~Dialog() { Destroy(); }

bool Dialog::IsCaptioned() const {
  // A child dialog is never captioned; before creation only alwaysCaptioned_ counts, because the
  // flavour needs the window system.
  return !child_ && (alwaysCaptioned_ || (IsCreated() && System().GetFlavour() == Flavour::Desktop));
}

Size Dialog::ClientSizePx() const {
  // The template's size in dialog units, converted to pixels.
  return Size{DialogUnitsToPixelsX(template_.widthDu), DialogUnitsToPixelsY(template_.heightDu)};
}

Rect Dialog::ClientRect() const {
  Rect r = Window::ClientRect();
  if (child_) return r;
  if (IsCaptioned()) {
    // A captioned window loses a frame border on each side and the caption height at the top.
    return Rect{0, 0, r.right - 2 * kFrameBorderPx, r.bottom - 2 * kFrameBorderPx - kCaptionHeightPx};
  }
  // The handheld keeps an empty menu bar below a full-screen dialog.
  return Rect{0, 0, r.right, r.bottom - (keepsMenuBar_ ? kMenuBarHeightPx : 0)};
}

Point Dialog::ClientOrigin() const {
  if (IsCaptioned()) return Point{kFrameBorderPx, kFrameBorderPx + kCaptionHeightPx};
  return Point{0, 0};
}

Rect Dialog::PlaceOnScreen(WindowSystem& system) const {
  Size screen = system.ScreenSize();
  bool captioned = alwaysCaptioned_ || system.GetFlavour() == Flavour::Desktop;
  // Uncaptioned dialogs cover the screen from the taskbar's bottom edge down.
  if (!captioned) return Rect{0, kTaskbarHeightPx, screen.cx, screen.cy};
  Size client = ClientSizePx();
  int width = client.cx + 2 * kFrameBorderPx;
  int height = client.cy + 2 * kFrameBorderPx + kCaptionHeightPx;
  // Centred over the owner when it is shown, else on the screen.
  Rect over{0, 0, screen.cx, screen.cy};
  if (owner_ && owner_->IsCreated() && owner_->IsVisible()) over = owner_->TopLevel()->WindowRect();
  // Centring: over a 240-pixel-wide area starting at 0, a 200-pixel-wide dialog gets x = (240 -
  // 200) / 2 = 20.
  int x = over.left + (gfx::RectWidth(over) - width) / 2;
  int y = over.top + (gfx::RectHeight(over) - height) / 2;
  // The clamp keeps the dialog on screen; when it is wider than the screen, max(0, ...) pins it to
  // the left edge.
  x = std::clamp(x, 0, std::max(0, screen.cx - width));
  y = std::clamp(y, 0, std::max(0, screen.cy - height));
  return Rect{x, y, x + width, y + height};
}

bool Dialog::CreateTopLevel(WindowSystem& system) {
  child_ = false;
  uint32_t style = kStyleVisible;
  if (alwaysCaptioned_ || system.GetFlavour() == Flavour::Desktop) style |= kStyleCaption;
  // The owner is the window active before this dialog shows itself.
  Window* owner = owner_ && owner_->IsCreated() ? owner_->TopLevel() : system.ActiveWindow();
  if (!Create(system, nullptr, PlaceOnScreen(system), template_.caption, template_.id, style)) return false;
  SetOwner(owner);
  // HandleDialogKey is registered as the key filter before the controls exist.
  system.PushKeyFilter(this, [this](const Message& m) { return HandleDialogKey(m); });
  CreateControls();
  return true;
}

// No caption and no key filter: the parent sees Enter, Escape and Tab; the rectangle is the
// template size at topLeft in the parent's coordinates.
bool Dialog::CreateAsChild(Window& parent, Point topLeft) {
  child_ = true;
  Size size = ClientSizePx();
  Rect r{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
  if (!Create(parent.System(), &parent, r, template_.caption, template_.id, kStyleVisible)) return false;
  CreateControls();
  return true;
}

void Dialog::CreateControls() {
  // Clearing first keeps a recreated dialog from holding the controls of its previous window;
  // controls that fail to create are skipped.
  controls_.clear();
  for (const ControlTemplate& c : template_.controls) MakeControl(c, DialogUnitsToPixels(c.rect));
}

Window* Dialog::AddControl(const ControlTemplate& control) {
  return MakeControl(control, DialogUnitsToPixels(control.rect));
}

Window* Dialog::AddControlAt(const ControlTemplate& control, const Rect& pixels) {
  return MakeControl(control, pixels);
}

Window* Dialog::AdoptControl(std::unique_ptr<Window> control, const Rect& pixels, int id,
                             std::string_view text, uint32_t style) {
  // On failure the control is dropped with the unique_ptr and nullptr is returned.
  if (!IsCreated() || !control->Create(System(), this, pixels, text, id, style)) return nullptr;
  controls_.push_back(std::move(control));
  return controls_.back().get();
}

Window* Dialog::MakeControl(const ControlTemplate& c, const Rect& pixels) {
  if (!IsCreated()) return nullptr;
  std::unique_ptr<Window> w;
  switch (c.kind) {
    case ControlKind::Static: w = std::make_unique<StaticText>(); break;
    case ControlKind::Picture: w = std::make_unique<Picture>(); break;
    case ControlKind::PushButton: w = std::make_unique<Button>(ButtonKind::Push); break;
    case ControlKind::CheckBox: w = std::make_unique<Button>(ButtonKind::CheckBox); break;
    case ControlKind::RadioButton: w = std::make_unique<Button>(ButtonKind::Radio); break;
    case ControlKind::GroupBox: w = std::make_unique<Button>(ButtonKind::GroupBox); break;
    case ControlKind::Edit: w = std::make_unique<Edit>(); break;
    case ControlKind::Spin: w = std::make_unique<Spin>(); break;
    case ControlKind::DropDownList: w = std::make_unique<DropDownList>(); break;
    case ControlKind::ListBox: w = std::make_unique<ListBox>(); break;
  }
  // An up-down control binds to the control made just before it.
  Window* previous = controls_.empty() ? nullptr : controls_.back().get();
  if (!w->Create(System(), this, pixels, c.text, c.id, c.style)) return nullptr;
  if (auto* picture = dynamic_cast<Picture*>(w.get())) {
    picture->SetBitmap(System().LoadBitmapResource(c.bitmapId));
  }
  if (auto* spin = dynamic_cast<Spin*>(w.get())) spin->SetBuddy(previous);
  controls_.push_back(std::move(w));
  return controls_.back().get();
}

// Returns -1 without a window system or when the dialog already exists; result_ starts as
// kIdCancel.
int Dialog::DoModal() {
  WindowSystem* system = owner_ && owner_->IsCreated() ? &owner_->System() : WindowSystem::Current();
  if (!system || IsCreated() || !CreateTopLevel(*system)) return -1;
  ended_ = false;
  result_ = kIdCancel;
  running_ = true;
  // A false OnInitDialog has placed the focus itself, and a dialog ended during OnInitDialog gets
  // no focus move.
  if (OnInitDialog() && !ended_) NextControl(false);
  system->RunLoop([this] { return ended_ || !IsCreated(); }, this);
  running_ = false;
  Destroy();
  // When the window vanished without EndDialog, the result is kIdCancel whatever result_ holds.
  return ended_ ? result_ : kIdCancel;
}

bool Dialog::CreateModeless() {
  WindowSystem* system = owner_ && owner_->IsCreated() ? &owner_->System() : WindowSystem::Current();
  if (!system || IsCreated() || !CreateTopLevel(*system)) return false;
  ended_ = false;
  // running_ stays false here, so a later EndDialog destroys the window at once.
  if (OnInitDialog()) NextControl(false);
  return true;
}

// Inside the modal loop only the flags change; DoModal's loop sees ended_ and destroys the window
// itself; a child dialog is never destroyed here.
void Dialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  // A modeless dialog has no loop to leave: it closes now.
  if (!running_ && !child_ && IsCreated()) Destroy();
}

bool Dialog::OnInitDialog() {
  // Returning true lets the caller move the focus to the first tab stop.
  UpdateData(false);
  return true;
}

bool Dialog::UpdateData(bool saveAndValidate) {
  // A fresh DataExchange per call, so a failure of an earlier call does not carry over.
  DataExchange dx(*this, saveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

void Dialog::OnOK() {
  // A failed validation leaves the dialog open with the focus on the failing control.
  if (!UpdateData(true)) return;
  EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

bool Dialog::OnCommand(int id, int code, WindowHandle) {
  // Only clicked notifications count; other ids return false so that derived classes can handle
  // them.
  if (code != notify::kClicked) return false;
  if (id == kSysCmdClose) {
    OnClose();
    return true;
  }
  if (id == kIdOk) {
    OnOK();
    return true;
  }
  if (id == kIdCancel) {
    OnCancel();
    return true;
  }
  return false;
}

// Tab stops are gathered in child order and the search wraps: with three stops and the focus on
// the third, forward gives (2 + 1) % 3 = 0; backwards from the first gives (0 + 3 - 1) % 3 = 2.
// With the focus on no stop, forward picks the first and backwards the last.
void Dialog::NextControl(bool backwards) {
  std::vector<Window*> stops;
  for (Window* c : Children()) {
    if (c->IsVisible() && c->IsEnabled() && c->AcceptsFocus() && (c->Style() & kStyleTabStop)) {
      stops.push_back(c);
    }
  }
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), System().Focus());
  size_t next;
  if (it == stops.end()) {
    next = backwards ? stops.size() - 1 : 0;
  } else {
    size_t at = static_cast<size_t>(it - stops.begin());
    next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
  }
  stops[next]->SetFocus();
}

bool Dialog::HandleDialogKey(const Message& m) {
  Window* focus = System().Focus();
  auto* edit = dynamic_cast<Edit*>(focus);
  // A writable multi-line edit box keeps Enter for new lines.
  bool editTakesEnter = edit && edit->IsMultiLine() && !edit->IsReadOnly();
  int key = m.key;
  if (m.kind == MessageKind::Char) {
    // The characters of Enter, Escape and Tab were handled with their keys.
    return (key == '\r' && !editTakesEnter) || key == 0x1B || key == '\t';
  }
  if (m.kind != MessageKind::KeyDown) return false;
  if (key == key::kEnter && !editTakesEnter) {
    // A focused push button of this dialog takes Enter itself, ahead of the default button.
    if (auto* b = dynamic_cast<Button*>(focus); b && b->Kind() == ButtonKind::Push && b->Parent() == this) {
      b->Click();
      return true;
    }
    for (Window* c : Children()) {
      auto* b = dynamic_cast<Button*>(c);
      // The first visible default push button in child order takes Enter; when it is disabled the
      // key is still consumed and OK is not sent.
      if (b && b->Kind() == ButtonKind::Push && b->IsDefault() && b->IsVisible()) {
        if (b->IsEnabled()) b->Click();
        return true;
      }
    }
    // With no default button, Enter acts as OK.
    OnCommand(kIdOk, notify::kClicked, kNoWindow);
    return true;
  }
  if (key == key::kEscape) {
    OnCommand(kIdCancel, notify::kClicked, kNoWindow);
    return true;
  }
  if (key == key::kTab) {
    // Shift+Tab moves backwards.
    NextControl(m.shift);
    return true;
  }
  return false;
}

void Dialog::SetItemText(int id, std::string_view text) {
  if (Window* w = Item(id)) w->SetText(text);
}

std::string Dialog::ItemText(int id) const {
  Window* w = Item(id);
  return w ? w->Text() : std::string();
}

void Dialog::SetItemInt(int id, int value) { SetItemText(id, std::to_string(value)); }

std::optional<int> Dialog::ItemInt(int id) const {
  Window* w = Item(id);
  // nullopt both for a missing control and for text that does not parse.
  return w ? ParseInt(w->Text()) : std::nullopt;
}

void Dialog::CheckItem(int id, bool checked) {
  if (auto* b = ItemAs<Button>(id)) b->SetChecked(checked);
}

bool Dialog::IsItemChecked(int id) const {
  // False for a missing control or one that is not a button.
  auto* b = ItemAs<Button>(id);
  return b && b->IsChecked();
}

void Dialog::EnableItem(int id, bool enable) {
  if (Window* w = Item(id)) w->Enable(enable);
}

void Dialog::ShowItem(int id, bool show) {
  if (Window* w = Item(id)) w->Show(show);
}

gfx::Colour Dialog::ControlBackground() const {
  // Colours from SetColours win; otherwise the system's dialog colours once created, and the
  // system window colour before that.
  if (background_) return *background_;
  return IsCreated() ? System().DialogBackground() : SystemColour(SysColour::Window);
}

gfx::Colour Dialog::ControlText() const {
  if (text_) return *text_;
  return IsCreated() ? System().DialogText() : SystemColour(SysColour::WindowText);
}

void Dialog::SetColours(gfx::Colour background, gfx::Colour text) {
  background_ = background;
  text_ = text;
  // Repaints so the dialog and its controls show the new colours.
  Invalidate();
}

void Dialog::SetIcon(gfx::Handle bitmap) {
  icon_ = bitmap;
  Invalidate();
}

MenuPopup* Dialog::OpenSystemMenuPopup() const {
  // A popup counts as open only while its window exists; a closed one stays allocated until the
  // next open replaces it.
  return systemMenuPopup_ && systemMenuPopup_->IsCreated() ? systemMenuPopup_.get() : nullptr;
}

void Dialog::OpenSystemMenu() {
  // Only captioned dialogs have a system menu, and only one popup opens at a time.
  if (!IsCaptioned() || OpenSystemMenuPopup()) return;
  systemMenuPopup_ = std::make_unique<MenuPopup>(systemMenu_, Handle(), nullptr);
  // The popup opens just below the caption at the frame's left inner edge; it is given this
  // dialog's handle, so its commands come back here.
  Point below{WindowRect().left + kFrameBorderPx, WindowRect().top + kFrameBorderPx + kCaptionHeightPx};
  systemMenuPopup_->Open(System(), below, false, this);
}

void Dialog::OnDestroy() {
  // Closes the popup so that it does not outlive the dialog its commands go to.
  if (MenuPopup* menu = OpenSystemMenuPopup()) menu->CloseAll();
}

void Dialog::OnStylusDown(Point p) {
  if (!IsCaptioned()) return;
  // Title bar taps arrive left of or above the client area.
  Point w{p.x + ClientOrigin().x, p.y + ClientOrigin().y};
  int right = gfx::RectWidth(WindowRect()) - kFrameBorderPx;
  bool inCaption = w.y >= kFrameBorderPx && w.y < kFrameBorderPx + kCaptionHeightPx;
  if (!inCaption) return;
  bool desktop = System().GetFlavour() == Flavour::Desktop;
  // The close zone is the 17 pixels left of the right border, matching the close box PaintFrame
  // draws; on the handheld, caption taps do nothing.
  if (desktop && w.x >= right - 17) {
    OnClose();
  } else if (desktop && w.x < kFrameBorderPx + kIconSizePx + 4) {
    OpenSystemMenu();
  }
}

void Dialog::PaintFrame(gfx::Handle dc) {
  // The frame is painted in window-relative coordinates, with the origin at the window's top-left
  // corner.
  Rect r{0, 0, gfx::RectWidth(WindowRect()), gfx::RectHeight(WindowRect())};
  if (child_) return;
  if (IsCaptioned()) {
    FillBox(dc, r, SystemColour(SysColour::ButtonFace));
    OutlineBox(dc, r, SystemColour(SysColour::WindowFrame));
    BevelBox(dc, InflateRect(r, -1, -1), true);
    Rect caption{kFrameBorderPx, kFrameBorderPx, r.right - kFrameBorderPx, kFrameBorderPx + kCaptionHeightPx};
    FillBox(dc, caption, SystemColour(SysColour::ActiveCaption));
    int textLeft = caption.left + 4;
    if (icon_ != gfx::kNoHandle && System().GetFlavour() == Flavour::Desktop) {
      gfx::Handle source = gfx::CreateMemoryDc();
      gfx::Select(source, icon_);
      Size size = gfx::BitmapSize(icon_);
      // The icon's bitmap is scaled from its own size to 16 x 16 just inside the caption.
      gfx::StretchCopy(dc, caption.left + 1, caption.top + 1, kIconSizePx, kIconSizePx, source, 0, 0, size.cx,
                       size.cy, gfx::RasterOp::SrcCopy);
      gfx::DeleteDc(source);
      // The title then starts 18 pixels further right, past the icon.
      textLeft += kIconSizePx + 2;
    }
    // The title stops 20 pixels short of the caption's right end, leaving room for the close box.
    DrawLabel(dc, Text(), Rect{textLeft, caption.top, caption.right - 20, caption.bottom},
              SystemColour(SysColour::CaptionText), gfx::kTextVCentre | gfx::kTextSingleLine | gfx::kTextNoPrefix,
              DialogBoldFont());
    // The handheld draws no close box, just as OnStylusDown takes no close taps there.
    if (System().GetFlavour() == Flavour::Handheld) return;
    // Close box.
    Rect close{caption.right - 17, caption.top + 2, caption.right - 2, caption.bottom - 2};
    FillBox(dc, close, SystemColour(SysColour::ButtonFace));
    BevelBox(dc, close, true);
    DrawLabel(dc, "x", close, SystemColour(SysColour::ButtonText),
              gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine, DialogBoldFont());
    return;
  }
  if (!keepsMenuBar_) return;
  // The empty menu bar strip is the same height that ClientRect withholds from the client area,
  // topped by a shadow line.
  Rect strip{0, r.bottom - kMenuBarHeightPx, r.right, r.bottom};
  FillBox(dc, strip, SystemColour(SysColour::Menu));
  HorizontalLine(dc, 0, r.right, strip.top, SystemColour(SysColour::ButtonShadow));
}

}  // namespace ui
