// The clock soak: a million steps of one minute with the view locked on the Moon and every
// layer of the sky on. Each step is the sequence the program's update clock runs on a tick:
// the step added to the local Julian date, every position recomputed (ComputeAll, then the
// catalogues), the view centred on the locked body, the frame rendered and presented. After
// every step the civil date and time must be the exact minute the steps add up to (no drift),
// and the memory in use must stay flat from the first thousand steps to the last.
//
//   clock_soak [STEPS]      (default 1,000,000; exit status 1 when a check fails)
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/civil_clock_reading.h"
#include "engine/device_provisioning.h"
#include "engine/time_step.h"
#include "platform/gfx/gfx.h"
#include "platform/system/clock_reading.h"
#include "platform/system/random.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_startup.h"

namespace {

constexpr long kDefaultSteps = 1000000;
constexpr long kWarmUpSteps = 1000;  // caches, fonts and surfaces settle
constexpr long kSampleEvery = 10000;
constexpr long kReportEvery = 100000;
constexpr int64_t kStepMilliseconds = 60 * 1000;
// Heap in use may move by a few allocator pages between samples; growth beyond this is a leak.
constexpr long kAllowedHeapGrowthBytes = 256 * 1024;
constexpr int kLockedBody = 9;  // the Moon

struct TemporaryDevice {
    std::filesystem::path folder;
    TemporaryDevice() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-soak-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~TemporaryDevice() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

long HeapInUseBytes() { return static_cast<long>(mallinfo2().uordblks); }

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

void EveryLayerOn(Settings& settings) {
    for (DisplayFlag flag :
         {DisplayFlag::showStars, DisplayFlag::smartStar, DisplayFlag::colourStars, DisplayFlag::showMilkyWay,
          DisplayFlag::showOutlines, DisplayFlag::showLabels, DisplayFlag::showEcliptic, DisplayFlag::showPlanets,
          DisplayFlag::showSunMoon, DisplayFlag::realisticMoon, DisplayFlag::solidHorizon, DisplayFlag::showTrees,
          DisplayFlag::showSights, DisplayFlag::showCompassPoints, DisplayFlag::showTimeAndPosition,
          DisplayFlag::showMessier, DisplayFlag::showGrid, DisplayFlag::showGauge, DisplayFlag::externalObjects})
        settings.displayFlags[flag] = 1;
}

bool SameMoment(const CivilDateTime& a, const CivilDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

std::string Text(const CivilDateTime& c) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : kDefaultSteps;
    TemporaryDevice device;
    const platform::MachineRoot root{device.folder, platform::MachineKind::Device};
    ProvisionDeviceRoot(root);
    std::filesystem::copy_file(NOCTARIS_USER_OBJECTS_EXAMPLE, device.folder / "Windows" / "nx-user.txt");

    Settings settings;
    ApplyDefaultSettings(settings);
    settings.latitude = 51.5;
    settings.lockTarget = kLockedBody;
    settings.updateUnit = 1;  // minutes
    settings.updateStepCount = 1;
    EveryLayerOn(settings);

    const gfx::Handle bitmap = gfx::CreateBitmap(240, 320);
    const gfx::Handle windowDc = gfx::CreateMemoryDc();
    gfx::Select(windowDc, bitmap);
    const platform::ClockReading start{2026, 1, 1, 0, 0, 0};
    SkyView view;
    platform::Random random(1);
    ConstructSkyView(view, settings, windowDc, root, CivilFromClockReading(start), random);
    InitialUpdate(view, settings);

    long mismatches = 0;
    long heapAfterWarmUp = 0, heapHighest = 0, residentAfterWarmUp = 0, residentHighest = 0;
    const auto began = std::chrono::steady_clock::now();
    for (long step = 1; step <= steps; ++step) {
        AdvanceLocalJulianDate(view.scene.time, 1.0 / 1440.0);
        RecomputePositions(view.scene, settings);
        CentreOnBody(view.state, view.scene.bodies, settings.lockTarget);
        view.state.needsRender = true;
        Present(view, settings, windowDc);

        const CivilDateTime expected = CivilFromClockReading(
            platform::FromLocalMilliseconds(platform::ToLocalMilliseconds(start) + step * kStepMilliseconds));
        if (!SameMoment(view.scene.civil, expected) && mismatches++ == 0)
            std::printf("step %ld: the clock shows %s, the steps add up to %s\n", step, Text(view.scene.civil).c_str(),
                        Text(expected).c_str());
        if (step == kWarmUpSteps) {
            heapAfterWarmUp = heapHighest = HeapInUseBytes();
            residentAfterWarmUp = residentHighest = ResidentBytes();
        } else if (step > kWarmUpSteps && step % kSampleEvery == 0) {
            heapHighest = std::max(heapHighest, HeapInUseBytes());
            residentHighest = std::max(residentHighest, ResidentBytes());
        }
        if (step % kReportEvery == 0) {
            std::printf("%8ld steps, clock %s, heap in use %ld bytes, resident %ld KiB\n", step,
                        Text(view.scene.civil).c_str(), HeapInUseBytes(), ResidentBytes() / 1024);
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    DestroySkyView(view);
    gfx::DeleteDc(windowDc);
    gfx::DeleteObject(bitmap);

    const long heapGrowth = heapHighest - heapAfterWarmUp;
    std::printf("steps: %ld of one minute, %.1f s (%.0f steps/s)\n", steps, seconds, steps / seconds);
    std::printf("clock: %ld steps where the civil fields disagreed with the Julian date\n", mismatches);
    std::printf("heap in use after %ld steps: %ld bytes; highest later: %ld bytes (growth %ld)\n", kWarmUpSteps,
                heapAfterWarmUp, heapHighest, heapGrowth);
    std::printf("resident after %ld steps: %ld KiB; highest later: %ld KiB\n", kWarmUpSteps, residentAfterWarmUp / 1024,
                residentHighest / 1024);
    const bool flat = steps <= kWarmUpSteps || heapGrowth <= kAllowedHeapGrowthBytes;
    std::printf("%s\n", mismatches == 0 && flat ? "soak passed" : "soak FAILED");
    return mismatches == 0 && flat ? 0 : 1;
}
