#pragma once
// Sizes of the handheld shell and of desktop window frames, in pixels.

namespace ui {

inline constexpr int kTaskbarHeightPx = 26;   // the strip at the top of the handheld screen
inline constexpr int kMenuBarHeightPx = 26;   // the menu bar at the bottom
inline constexpr int kCaptionHeightPx = 18;   // title bar of captioned windows
inline constexpr int kFrameBorderPx = 3;      // border of captioned windows

}  // namespace ui
