#pragma once
// Message boxes: a text with an optional icon and a set of buttons, modal over its
// owner; returns the id of the button pressed.
#include <cstdint>
#include <string_view>

#include "platform/ui/dialog.h"

namespace ui {

enum MessageBoxFlags : uint32_t {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbButtonMask = 0xF,
  kMbIconExclamation = 0x30,
  kMbIconQuestion = 0x20,
  kMbIconInformation = 0x40,
  kMbIconMask = 0xF0,
  kMbDefaultButton1 = 0x000,
  kMbDefaultButton2 = 0x100,
  kMbDefaultButton3 = 0x200,
  kMbDefaultMask = 0xF00,
};

// The system's caption for a message box that has none of its own.
inline constexpr const char* kDefaultMessageBoxCaption = "Error";

// owner may be nullptr (the active window owns it). An empty caption takes the default.
int MessageBox(Window* owner, std::string_view text, std::string_view caption, uint32_t flags);

class MessageBoxDialog : public Dialog {
 public:
  MessageBoxDialog(Window* owner, std::string_view text, std::string_view caption, uint32_t flags);
  std::string ClassName() const override { return "MessageBox"; }
  uint32_t Flags() const { return flags_; }
  // Button ids in order, left to right.
  std::vector<int> ButtonIds() const;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, WindowHandle source) override;
  Size ClientSizePx() const override;

 private:
  struct Layout;
  Layout Compute() const;

  std::string message_;
  uint32_t flags_;
};

// The icon shown in a message box, as a control so that it can be read back.
class MessageIcon : public Control {
 public:
  explicit MessageIcon(uint32_t iconFlag) : icon_(iconFlag) {}
  std::string ClassName() const override { return "Icon"; }
  std::string VisibleText() const override;
  bool IsHitTransparent() const override { return true; }

 protected:
  void OnPaint(gfx::Handle dc) override;

 private:
  uint32_t icon_;
};

}  // namespace ui
