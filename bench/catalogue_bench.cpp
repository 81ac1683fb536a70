// Per-frame cost of the star layer and the cost of one tap-and-hold description.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device_provisioning.h"
#include "engine/star_catalogue.h"
#include "engine/star_info.h"

namespace {

// A device root holding the shipped catalogue, removed when the benchmarks end.
class ProvisionedDevice {
public:
    // Builds a unique folder by letting mkdtemp replace the XXXXXX in place, which is why the
    // string's own buffer is passed. If mkdtemp fails, hostFolder stays empty and ok_ is false.
    // ok_ is true only when both the folder exists and provisioning it succeeds.
    ProvisionedDevice() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-catalogue-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_.hostFolder = pattern;
        ok_ = !root_.hostFolder.empty() && ProvisionDeviceRoot(root_).ok();
    }
    ~ProvisionedDevice() {
        std::error_code ignored;
        // Errors go to the error_code, so removing the folder can fail without throwing from the
        // destructor.
        if (!root_.hostFolder.empty()) std::filesystem::remove_all(root_.hostFolder, ignored);
    }
    const platform::MachineRoot& root() const { return root_; }
    bool ok() const { return ok_; }

private:
    platform::MachineRoot root_{{}, platform::MachineKind::Device};
    bool ok_ = false;
};

TimeBase ObserverTime() {
    TimeBase time;
    time.localSiderealTime = 5.5;
    // 0.017453292519943295 is pi/180, which turns the latitude of 48.2 degrees into radians before
    // the sine and cosine are taken.
    time.sinLatitude = std::sin(48.2 * 0.017453292519943295);
    time.cosLatitude = std::cos(48.2 * 0.017453292519943295);
    return time;
}

void BM_PositionStarsAll(benchmark::State& state) {
    ProvisionedDevice device;
    StarCatalogue catalogue;
    // The benchmark is skipped, and returns before the timed loop, when either provisioning or
    // loading the catalogue fails.
    if (!device.ok() || !LoadStarCatalogue(catalogue, device.root())) {
        state.SkipWithError("no catalogue");
        return;
    }
    const TimeBase time = ObserverTime();
    for (auto _ : state) {
        PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
        // Reading the last star's result keeps the positioning from being dropped as unused work.
        benchmark::DoNotOptimize(catalogue.stars[kStarCount - 1].up);
    }
    // Counting kStarCount items per pass makes the reported rate stars per second.
    state.SetItemsProcessed(state.iterations() * kStarCount);
}
BENCHMARK(BM_PositionStarsAll)->Unit(benchmark::kMicrosecond);

void BM_StarInfoTextLastStar(benchmark::State& state) {
    ProvisionedDevice device;
    if (!device.ok()) {
        state.SkipWithError("no catalogue");
        return;
    }
    // Only the description of the last star, index kStarCount - 1, is timed.
    for (auto _ : state) benchmark::DoNotOptimize(StarInfoText(device.root(), kStarCount - 1));
}
BENCHMARK(BM_StarInfoTextLastStar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
