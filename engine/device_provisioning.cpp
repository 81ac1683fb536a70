#include "engine/device_provisioning.h"

#include <string_view>

#include "engine/shipped_star_catalogue.h"
#include "engine/star_catalogue.h"
#include "platform/system/file_system.h"

namespace {
constexpr std::string_view kWindowsFolder = "\\Windows";
}

platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device, std::span<const uint8_t> starCatalogue) {
    if (platform::FolderExists(device, kWindowsFolder)) return platform::Status::Success();
    if (platform::Status created = platform::CreateFolder(device, kWindowsFolder); !created) return created;
    platform::Status written = platform::WriteWholeFile(
        device, kDeviceStarCataloguePath,
        std::string_view(reinterpret_cast<const char*>(starCatalogue.data()), starCatalogue.size()));
    // Without the catalogue the root must still look unstarted, so the next start tries again.
    if (!written) platform::DeleteFolder(device, kWindowsFolder);
    return written;
}

platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device) {
    return ProvisionDeviceRoot(device, ShippedStarCatalogue());
}
