// The manifest inside a cabinet from outside, as the Application Manager reads it: a manifest
// that parses names the application and a folder on the device, takes its files from the
// cabinet only and keeps every path and key on the device.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/install_script_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto manifest = standins::ParseCabinetManifest(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!manifest) {
        if (manifest.status.message.empty()) std::abort();
        return 0;
    }
    if (!manifest->application || !manifest->installDir) std::abort();
    // The application's name becomes the name of one registry key of the device.
    const auto keyNames = platform::SplitKeyPath(*manifest->application);
    if (!keyNames || keyNames->size() != 1) std::abort();
    fuzz::CheckDevicePath(*manifest->installDir, "x");
    fuzz::CheckInstallScript(*manifest, *manifest->installDir);
    return 0;
}
