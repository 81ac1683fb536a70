#pragma once
// Basic vocabulary of the window system: geometry (shared with the drawing layer),
// window handles and the standard dialog result and command identifiers.
#include <cstdint>

#include "platform/gfx/geometry.h"

namespace ui {

using gfx::Point;
using gfx::Rect;
using gfx::Size;

// Windows are addressed by handle so that a message for a window destroyed meanwhile
// finds nothing instead of freed memory. 0 is never a window.
using WindowHandle = uint32_t;
inline constexpr WindowHandle kNoWindow = 0;

// Results of dialogs and message boxes, and the command ids of their buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

inline constexpr Rect InflateRect(const Rect& r, int dx, int dy) {
  return Rect{r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

}  // namespace ui
