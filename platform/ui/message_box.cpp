/*
 * Builds and runs modal message boxes: the flags pick the buttons, the optional icon and the
 * default button, Compute derives every rectangle from the measured size of the text, and
 * OnInitDialog places the controls at those rectangles. ClientSizePx and OnInitDialog each call
 * Compute afresh, so they agree only while the flags, the message and the window system's flavour
 * stay the same. OnCommand ends the dialog with the id of the pressed button, and MessageBox
 * returns that id from DoModal. MessageIcon draws the icon and gives it a name in the window tree.
 */
#include "platform/ui/message_box.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
constexpr int kIconSizePx = 32;
constexpr int kMarginPx = 8;
constexpr int kButtonWidthPx = 56;
constexpr int kButtonHeightPx = 21;
constexpr int kButtonGapPx = 6;
constexpr int kMinTextWidthPx = 100;
// Widest text column: the handheld box stays inside the 240-pixel screen.
constexpr int kHandheldMaxClientWidthPx = 220;
constexpr int kDesktopMaxClientWidthPx = 420;
constexpr int kIconControlId = 20;
constexpr int kTextControlId = 0xFFFF;

struct ButtonSpec {
  int id;
  const char* text;
};

// Only the low four bits choose the set; any value not listed here, kMbOk included, gives a single
// OK button.
std::vector<ButtonSpec> ButtonsFor(uint32_t flags) {
  switch (flags & kMbButtonMask) {
    case kMbOkCancel: return {{kIdOk, "OK"}, {kIdCancel, "Cancel"}};
    case kMbYesNoCancel: return {{kIdYes, "Yes"}, {kIdNo, "No"}, {kIdCancel, "Cancel"}};
    case kMbYesNo: return {{kIdYes, "Yes"}, {kIdNo, "No"}};
    default: return {{kIdOk, "OK"}};
  }
}

DialogTemplate BoxTemplate(std::string_view caption) {
  DialogTemplate t;
  t.caption = caption.empty() ? std::string(kDefaultMessageBoxCaption) : std::string(caption);
  return t;
}
}  // namespace

struct MessageBoxDialog::Layout {
  Size client;
  Rect icon;
  Rect text;
  std::vector<Rect> buttons;
};

MessageBoxDialog::MessageBoxDialog(Window* owner, std::string_view text, std::string_view caption,
                                   uint32_t flags)
    : Dialog(BoxTemplate(caption), owner), message_(text), flags_(flags) {
  alwaysCaptioned_ = true;
}

std::vector<int> MessageBoxDialog::ButtonIds() const {
  std::vector<int> ids;
  for (const ButtonSpec& b : ButtonsFor(flags_)) ids.push_back(b.id);
  return ids;
}

MessageBoxDialog::Layout MessageBoxDialog::Compute() const {
  WindowSystem* system = WindowSystem::Current();
  bool handheld = !system || system->GetFlavour() == Flavour::Handheld;
  int maxClient = handheld ? kHandheldMaxClientWidthPx : kDesktopMaxClientWidthPx;
  bool hasIcon = (flags_ & kMbIconMask) != 0;
  // The text starts after the left margin, and also after the icon and a second margin when there
  // is one: 8 px without an icon, 48 px with one.
  int textLeft = kMarginPx + (hasIcon ? kIconSizePx + kMarginPx : 0);
  int buttonCount = static_cast<int>(ButtonsFor(flags_).size());
  int buttonsWidth = buttonCount * kButtonWidthPx + (buttonCount - 1) * kButtonGapPx;
  int maxText = maxClient - textLeft - kMarginPx;
  // Lines are as long as the text needs, up to the widest column.
  int longest = 0;
  size_t start = 0;
  // Each newline-separated line is measured on its own. The <= reaches the last line even when it
  // is empty, so an empty message measures one empty line and the loop stops with start one past
  // the end.
  while (start <= message_.size()) {
    size_t stop = message_.find('\n', start);
    if (stop == std::string::npos) stop = message_.size();
    longest = std::max(longest, TextSize(message_.substr(start, stop - start)).cx);
    start = stop + 1;
  }
  // Two spare pixels are added, and the width is held between 100 and the column limit. On the
  // handheld with an icon, maxText is 220 - 48 - 8 = 164: a 60-px longest line gives max(62, 100)
  // = 100, and a 300-px line is held to 164 and wraps.
  int textWidth = std::clamp(longest + 2, kMinTextWidthPx, maxText);
  int textHeight = WrappedTextHeight(message_, textWidth);
  // The client must fit either the text column or the button row, whichever is wider.
  // Yes/No/Cancel needs 3 * 56 + 2 * 6 = 180 px of buttons, so the client is max(48 + 100 + 8, 180
  // + 16) = 196 px and the row starts at x = 8.
  int clientWidth = std::max(textLeft + textWidth + kMarginPx, buttonsWidth + 2 * kMarginPx);
  int bodyHeight = std::max(textHeight, hasIcon ? kIconSizePx : 0);
  Layout l;
  l.icon = Rect{kMarginPx, kMarginPx, kMarginPx + kIconSizePx, kMarginPx + kIconSizePx};
  // Text shorter than the icon is centred beside it: a 13-px text gets (32 - 13) / 2 = 9 extra
  // pixels, so its top is 17.
  int textTop = kMarginPx + (hasIcon && textHeight < kIconSizePx ? (kIconSizePx - textHeight) / 2 : 0);
  l.text = Rect{textLeft, textTop, textLeft + textWidth, textTop + textHeight};
  int buttonTop = kMarginPx + bodyHeight + kMarginPx;
  int x = (clientWidth - buttonsWidth) / 2;
  for (int i = 0; i < buttonCount; ++i) {
    l.buttons.push_back(Rect{x, buttonTop, x + kButtonWidthPx, buttonTop + kButtonHeightPx});
    x += kButtonWidthPx + kButtonGapPx;
  }
  l.client = Size{clientWidth, buttonTop + kButtonHeightPx + kMarginPx};
  return l;
}

Size MessageBoxDialog::ClientSizePx() const { return Compute().client; }

bool MessageBoxDialog::OnInitDialog() {
  Layout l = Compute();
  if (uint32_t icon = flags_ & kMbIconMask) {
    AdoptControl(std::make_unique<MessageIcon>(icon), l.icon, kIconControlId, "");
  }
  ControlTemplate text;
  text.kind = ControlKind::Static;
  text.id = kTextControlId;
  text.text = message_;
  text.style = kStyleVisible;
  AddControlAt(text, l.text);
  auto buttons = ButtonsFor(flags_);
  // Bits 8 to 11 give the default button's index, so kMbDefaultButton2 picks the second button. An
  // index past the last button, such as kMbDefaultButton3 on an OK/Cancel box, falls back to the
  // first.
  size_t defaultIndex = ((flags_ & kMbDefaultMask) >> 8);
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  Window* focus = nullptr;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ControlTemplate b;
    b.kind = ControlKind::PushButton;
    b.id = buttons[i].id;
    b.text = buttons[i].text;
    if (i == defaultIndex) b.style |= kButtonDefault;
    Window* w = AddControlAt(b, l.buttons[i]);
    if (i == defaultIndex) focus = w;
  }
  if (focus) focus->SetFocus();
  return false;
}

bool MessageBoxDialog::OnCommand(int id, int code, WindowHandle) {
  if (code != notify::kClicked) return false;
  auto ids = ButtonIds();
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
    EndDialog(id);
    return true;
  }
  // Escape or the close box: Cancel when the box has it; a lone OK box closes with OK.
  if (id == kIdCancel && ids.size() == 1) {
    EndDialog(kIdOk);
    return true;
  }
  // Reached by an id that is not one of the box's buttons, for example Cancel on a Yes/No box; the
  // box stays open.
  return false;
}

int MessageBox(Window* owner, std::string_view text, std::string_view caption, uint32_t flags) {
  MessageBoxDialog box(owner, text, caption, flags);
  return box.DoModal();
}

std::string MessageIcon::VisibleText() const {
  switch (icon_) {
    case kMbIconExclamation: return "exclamation";
    case kMbIconQuestion: return "question";
    case kMbIconInformation: return "information";
    default: return "";
  }
}

void MessageIcon::OnPaint(gfx::Handle dc) {
  Rect r = ClientRect();
  gfx::Colour ink = gfx::kBlack;
  gfx::Handle pen = gfx::CreatePen(1, ink);
  gfx::Handle oldPen = gfx::Select(dc, pen);
  gfx::Handle brush = gfx::kNoHandle;
  const char* mark = "!";
  gfx::Colour markColour = gfx::kBlack;
  // Exclamation is a black-edged yellow triangle with a black mark. Question is a white circle
  // with a blue mark, and any other value is a blue circle with a white "i".
  if (icon_ == kMbIconExclamation) {
    brush = gfx::CreateBrush(gfx::Rgb(255, 255, 0));
    gfx::Handle oldBrush = gfx::Select(dc, brush);
    Point triangle[] = {{r.right / 2, r.top + 1}, {r.right - 1, r.bottom - 2}, {r.left + 1, r.bottom - 2}};
    gfx::DrawPolygon(dc, triangle);
    gfx::Select(dc, oldBrush);
  } else {
    brush = gfx::CreateBrush(icon_ == kMbIconQuestion ? gfx::Rgb(255, 255, 255) : gfx::Rgb(0, 0, 255));
    gfx::Handle oldBrush = gfx::Select(dc, brush);
    gfx::DrawEllipse(dc, InflateRect(r, -1, -1));
    gfx::Select(dc, oldBrush);
    mark = icon_ == kMbIconQuestion ? "?" : "i";
    markColour = icon_ == kMbIconQuestion ? gfx::Rgb(0, 0, 255) : gfx::kWhite;
  }
  Rect markBox = icon_ == kMbIconExclamation ? Rect{r.left, r.top + 8, r.right, r.bottom} : r;
  DrawLabel(dc, mark, markBox, markColour, gfx::kTextCentre | gfx::kTextVCentre | gfx::kTextSingleLine,
            IconMarkFont());
  // The old pen is selected back before the pen and brush are deleted, so neither is deleted while
  // it is still selected into dc.
  gfx::Select(dc, oldPen);
  gfx::DeleteObject(pen);
  gfx::DeleteObject(brush);
}

}  // namespace ui
