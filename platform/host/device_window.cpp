/*
 * Shows a device-sized surface in a host picked by the options, and builds the start-up splash
 * screen. Headless runs hand the screen to a host with no window; otherwise an SDL window at the
 * requested scale is opened. Failing to open that window prints the reason and returns exit status
 * 1.
 */
#include "platform/host/device_window.h"

#include <iostream>

#include "platform/gfx/gfx.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"

namespace host {

namespace {
constexpr gfx::Colour kNightSky = gfx::Rgb(0, 0, 128);
constexpr int kSplashFontHeightPx = 14;
}  // namespace

int ShowDeviceScreen(const DeviceWindowOptions& options, const gfx::Surface& screen, const EventHandler& onEvent) {
    if (options.headless) {
        HeadlessHost headless(kDeviceScreenWidth, kDeviceScreenHeight);
        RunWindow(headless, screen, onEvent);
        return 0;
    }
    std::string error;
    auto window = OpenSdlHost(kDeviceScreenWidth, kDeviceScreenHeight, options.scale, options.title, &error);
    if (!window) {
        std::cerr << "noctaris: cannot open the window: " << error << "\n";
        return 1;
    }
    RunWindow(*window, screen, onEvent);
    return 0;
}

gfx::Surface SplashScreen() {
    using namespace gfx;
    Handle bitmap = CreateBitmap(kDeviceScreenWidth, kDeviceScreenHeight, kNightSky);
    Handle dc = CreateMemoryDc();
    Handle font = CreateFont(kSplashFontHeightPx);
    Select(dc, bitmap);
    Select(dc, font);
    SetTextColour(dc, kWhite);
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    Rect whole{0, 0, kDeviceScreenWidth, kDeviceScreenHeight};
    // Centring vertically needs kTextSingleLine, since kTextVCentre only applies to single lines.
    DrawTextInRect(dc, "Noctaris", whole, kTextCentre | kTextVCentre | kTextSingleLine);
    // The pixels are copied out before the bitmap is deleted, so the returned surface outlives it.
    Surface screen = *BitmapSurface(bitmap);
    DeleteDc(dc);
    DeleteObject(font);
    DeleteObject(bitmap);
    return screen;
}

}  // namespace host
