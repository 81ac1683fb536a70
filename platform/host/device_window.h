#pragma once
#include <string>

namespace host {

inline constexpr int kDeviceScreenWidth = 240;
inline constexpr int kDeviceScreenHeight = 320;
inline constexpr int kDefaultWindowScale = 2;

// How the program's device window is opened.
struct DeviceWindowOptions {
    int scale = kDefaultWindowScale;
    std::string title = "NoctarisPro";
};

}  // namespace host
