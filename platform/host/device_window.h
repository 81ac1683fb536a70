#pragma once

namespace host {

inline constexpr int kDeviceScreenWidth = 240;
inline constexpr int kDeviceScreenHeight = 320;
// Scale 0: the largest whole scale whose window fits the display.
inline constexpr int kFitWindowScale = 0;

}  // namespace host
