// The cost of a sky frame with every layer on, beside the floor of any frame:
// filling the off-screen surface and copying it to the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/device_provisioning.h"
#include "platform/gfx/gfx.h"
#include "platform/system/random.h"
#include "settings/settings.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

namespace {

constexpr int kScreenWidth = 240, kScreenHeight = 320;

// A temporary device root for the length of one benchmark.
struct TemporaryDevice {
    std::filesystem::path folder;
    TemporaryDevice() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~TemporaryDevice() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

struct Window {
    gfx::Handle bitmap = gfx::CreateBitmap(kScreenWidth, kScreenHeight);
    gfx::Handle dc = gfx::CreateMemoryDc();
    Window() { gfx::Select(dc, bitmap); }
    ~Window() {
        gfx::DeleteDc(dc);
        gfx::DeleteObject(bitmap);
    }
};

void FullSkyFrame(benchmark::State& benchState) {
    TemporaryDevice device;
    const platform::MachineRoot root{device.folder, platform::MachineKind::Device};
    ProvisionDeviceRoot(root);
    Window window;
    Settings settings;
    ApplyDefaultSettings(settings);
    settings.latitude = 51.5;
    for (DisplayFlag flag :
         {DisplayFlag::showStars, DisplayFlag::smartStar, DisplayFlag::colourStars, DisplayFlag::showMilkyWay,
          DisplayFlag::showOutlines, DisplayFlag::showLabels, DisplayFlag::showEcliptic, DisplayFlag::showPlanets,
          DisplayFlag::showSunMoon, DisplayFlag::solidHorizon, DisplayFlag::showTrees, DisplayFlag::showSights,
          DisplayFlag::showCompassPoints, DisplayFlag::showTimeAndPosition})
        settings.displayFlags[flag] = 1;
    settings.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
    const CivilDateTime evening{2026, 1, 15, 21, 0, 0};

    SkyView view;
    platform::Random random(1);
    ConstructSkyView(view, settings, window.dc, root, evening, random);
    InitialUpdate(view, settings);
    // Orion over the southern horizon with the Moon and several planets near.
    SetCentre(view.state, 25.0, 160.0);
    SetFieldScale(view.state, 0.6);
    for (auto _ : benchState) {
        view.state.needsRender = true;
        Present(view, settings, window.dc);
    }
    DestroySkyView(view);
}
BENCHMARK(FullSkyFrame)->Unit(benchmark::kMicrosecond);

void FrameFloor(benchmark::State& benchState) {
    Window window;
    const gfx::Handle offscreen = gfx::CreateBitmap(kScreenWidth + 1, kScreenHeight);
    const gfx::Handle offscreenDc = gfx::CreateMemoryDc();
    gfx::Select(offscreenDc, offscreen);
    const gfx::Handle brush = gfx::CreateBrush(gfx::Rgb(0, 0, 128));
    for (auto _ : benchState) {
        gfx::FillRect(offscreenDc, {0, 0, kScreenWidth + 1, kScreenHeight}, brush);
        gfx::BlockCopy(window.dc, 0, 0, kScreenWidth + 1, kScreenHeight, offscreenDc, 0, 0, gfx::SRCCOPY);
    }
    gfx::DeleteObject(brush);
    gfx::DeleteDc(offscreenDc);
    gfx::DeleteObject(offscreen);
}
BENCHMARK(FrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
