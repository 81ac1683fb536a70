// The cost of a sky frame with every layer on, and of one clock tick that follows
// the Moon, beside the floor of any frame: filling the off-screen surface and
// copying it to the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/device_provisioning.h"
#include "platform/gfx/gfx.h"
#include "platform/system/random.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

namespace {

constexpr int kScreenWidth = 240, kScreenHeight = 320;
// The clock's step at its start-up parameters: 5 units of seconds, in days.
constexpr double kClockStepDays = 5.0 / 86400.0;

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

// A started view with every layer on, at London on an evening of January.
struct FullSky {
    TemporaryDevice device;
    platform::MachineRoot root{device.folder, platform::MachineKind::Device};
    Window window;
    Settings settings;
    SkyView view;

    explicit FullSky(const CivilDateTime& evening) {
        ProvisionDeviceRoot(root);
        ApplyDefaultSettings(settings);
        settings.latitude = 51.5;
        for (DisplayFlag flag :
             {DisplayFlag::showStars, DisplayFlag::smartStar, DisplayFlag::colourStars, DisplayFlag::showMilkyWay,
              DisplayFlag::showOutlines, DisplayFlag::showLabels, DisplayFlag::showEcliptic, DisplayFlag::showPlanets,
              DisplayFlag::showSunMoon, DisplayFlag::solidHorizon, DisplayFlag::showTrees, DisplayFlag::showSights,
              DisplayFlag::showCompassPoints, DisplayFlag::showTimeAndPosition, DisplayFlag::showGrid,
              DisplayFlag::showMessier, DisplayFlag::showGauge})
            settings.displayFlags[flag] = 1;
        settings.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
        platform::Random random(1);
        ConstructSkyView(view, settings, window.dc, root, evening, random);
        InitialUpdate(view, settings);
        SetFieldScale(view.state, 0.6);
    }
    ~FullSky() { DestroySkyView(view); }
};

void FullSkyFrame(benchmark::State& benchState) {
    // Orion over the southern horizon, with several planets near.
    FullSky sky({2026, 1, 15, 21, 0, 0});
    SetCentre(sky.view.state, 25.0, 160.0);
    for (auto _ : benchState) {
        sky.view.state.needsRender = true;
        Present(sky.view, sky.settings, sky.window.dc);
    }
}
BENCHMARK(FullSkyFrame)->Unit(benchmark::kMicrosecond);

// One tick of the update clock locked on the Moon: the step, every position
// recomputed, the view centred on the Moon again, the frame rendered and shown.
void MoonLockedTick(benchmark::State& benchState) {
    // The Moon high in the south-west, in Taurus beside the Pleiades.
    FullSky sky({2026, 1, 27, 21, 0, 0});
    for (auto _ : benchState) {
        sky.view.scene.time.localJulianDate += kClockStepDays;
        RecomputePositions(sky.view.scene, sky.settings);
        CentreOnBody(sky.view.state, sky.view.scene.bodies, static_cast<int>(BodyId::Moon));
        Present(sky.view, sky.settings, sky.window.dc);
    }
}
BENCHMARK(MoonLockedTick)->Unit(benchmark::kMicrosecond);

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
