#pragma once
// Command ids of the single-document framework.

namespace ui {

inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdRecentFile1 = 57616;  // the recent-file entries follow in order
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;

}  // namespace ui
