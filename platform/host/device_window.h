#pragma once
#include <string>

#include "platform/gfx/surface.h"
#include "platform/host/window_loop.h"

namespace host {

inline constexpr int kDeviceScreenWidth = 240;
inline constexpr int kDeviceScreenHeight = 320;
inline constexpr int kDefaultWindowScale = 2;

struct DeviceWindowOptions {
    bool headless = false;
    int scale = kDefaultWindowScale;
    std::string title = "NoctarisPro";
};

// Opens the host the options ask for and shows the device screen until the window
// is closed (headless: until the scripted input runs out, which with none is at
// once). Returns the program's exit code: 0, or 1 after a message on stderr when
// no window can be opened.
int ShowDeviceScreen(const DeviceWindowOptions& options, const gfx::Surface& screen,
                     const EventHandler& onEvent = {});

// What the device screen shows before the sky is drawn: the night sky colour with
// the program's name in the middle.
gfx::Surface SplashScreen();

}  // namespace host
