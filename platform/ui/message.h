#pragma once
// Messages delivered to windows through the queue of the window system.
#include <cstdint>

#include "platform/ui/types.h"

namespace ui {

enum class MessageKind {
  StylusDown,  // point in the target's client coordinates
  StylusMove,
  StylusUp,
  KeyDown,     // key, shift, ctrl
  KeyUp,
  Char,        // character typed (after key translation)
  Command,     // id, code (notification), source
  Timer,       // id
  Close,
  SetFocus,
  KillFocus,
};

// Virtual key codes: letters and digits are their upper-case ASCII codes.
namespace key {
inline constexpr int kBack = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kEnter = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kF1 = 0x70;  // F1 to F12 follow in order
inline constexpr int kF4 = 0x73;
inline constexpr int kF12 = 0x7B;
}  // namespace key

// Notification codes that controls send to their parent with a Command message.
namespace notify {
inline constexpr int kClicked = 0;        // buttons; menus and accelerators send 0 too
inline constexpr int kSelectionChange = 1;  // drop-down list
inline constexpr int kDropDown = 7;         // drop-down list opened
inline constexpr int kCloseUp = 8;          // drop-down list closed
inline constexpr int kEditChange = 0x300;   // edit text changed by the user
inline constexpr int kSetFocus = 0x100;
inline constexpr int kKillFocus = 0x200;
inline constexpr int kSpinDelta = 0x400;    // spin arrow pressed (the buddy is already updated)
}  // namespace notify

struct Message {
  MessageKind kind = MessageKind::Command;
  WindowHandle target = kNoWindow;
  Point point;            // stylus messages
  int key = 0;            // key messages; Char: the character
  bool shift = false;
  bool ctrl = false;      // key messages: the Control key is held
  int id = 0;             // command or timer id
  int code = 0;           // notification code of a command
  WindowHandle source = kNoWindow;  // control that sent a command
};

}  // namespace ui
