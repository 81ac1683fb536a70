/*
 * Runs the windowed or headless main loop. It opens a host, starts the sky program, and runs a
 * device clock from the start-up civil time rather than the host's. After a first frame it drains
 * events, redraws from the clock every five seconds, and waits up to a tenth of a second for input
 * between passes. A quit event and a failed wait both end in the same orderly stop, with exit code
 * 0.
 */
#include <iostream>
#include <memory>

#include "engine/civil_clock_reading.h"
#include "platform/gfx/gfx.h"
#include "platform/host/device_window.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/system/clock_reading.h"
#include "platform/system/device_clock.h"
#include "shell/command_line.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/present.h"
#include "skyview/red_screen.h"
#include "shell/sky_program.h"

namespace {

constexpr int kFailureExitCode = 1;
constexpr uint64_t kRedrawIntervalMs = 5000;
constexpr int kIdleWaitMs = 100;

// A headless host is always created. An SDL window that fails to open is reported and yields null,
// which the caller turns into exit code 1.
std::unique_ptr<host::Host> OpenHost(const CommandLine& commandLine) {
    if (commandLine.headless)
        return std::make_unique<host::HeadlessHost>(host::kDeviceScreenWidth, host::kDeviceScreenHeight);
    std::string error;
    host::DeviceWindowOptions options;
    auto window = host::OpenSdlHost(host::kDeviceScreenWidth, host::kDeviceScreenHeight,
                                    commandLine.scale.value_or(options.scale), options.title, &error);
    if (!window) std::cerr << "noctaris: cannot open the window: " << error << "\n";
    return window;
}

// The clock moved on: recompute, follow the locked body if any, draw again.
void Redraw(SkyProgram& program, Settings& settings, const platform::DeviceClock& clock) {
    SkyView& view = program.view;
    // Each redraw reads the running clock afresh, so the time shown follows the elapsed time
    // rather than a fixed step per redraw.
    view.scene.civil = CivilFromClockReading(clock.Now());
    SetFromCivilFields(view.scene.time, view.scene.civil, ObserverFromSettings(settings));
    RecomputePositions(view.scene, settings);
    CentreOnBody(view.state, view.scene.bodies, LockTargetIndex(settings));
    view.state.needsRender = true;
    Present(view, settings, program.screenDc);
}

}  // namespace

int RunSkyWindow(const CommandLine& commandLine, const CivilDateTime& civil, Settings& settings) {
    std::unique_ptr<host::Host> window = OpenHost(commandLine);
    if (!window) return kFailureExitCode;
    platform::Random random = platform::Random::SeededFromHost();
    SkyProgram program;
    // A failed start returns before the clock exists and without calling StopSkyProgram.
    if (!StartSkyProgram(program, commandLine, civil, settings, random, std::cerr)) return kFailureExitCode;
    const platform::DeviceClock clock = platform::DeviceClock::RunningFrom(ClockReadingFromCivil(civil));
    const gfx::Surface& screen = *gfx::DcSurface(program.screenDc);

    // The first frame is presented before the loop, so the window is not blank for the first five
    // seconds.
    Present(program.view, settings, program.screenDc);
    window->Present(ShownScreen(screen, settings));
    uint64_t nextRedraw = window->NowMs() + kRedrawIntervalMs;
    for (;;) {
        // All pending events are drained; only Quit is acted on here, and the rest are dropped.
        while (auto event = window->PollEvent())
            if (event->kind == host::EventKind::Quit) {
                StopSkyProgram(program, settings, std::cerr);
                return 0;
            }
        if (window->NowMs() >= nextRedraw) {
            Redraw(program, settings, clock);
            window->Present(ShownScreen(screen, settings));
            // The next redraw is scheduled from the time after this one, so a slow redraw pushes
            // later ones back instead of bunching them.
            nextRedraw = window->NowMs() + kRedrawIntervalMs;
        }
        // A false wait ends the loop and falls through to the same stop as Quit.
        if (!window->WaitForEvent(kIdleWaitMs)) break;
    }
    StopSkyProgram(program, settings, std::cerr);
    return 0;
}
