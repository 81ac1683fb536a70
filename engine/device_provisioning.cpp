#include "engine/device_provisioning.h"

#include "engine/shipped_help_file.h"
#include "engine/shipped_star_catalogue.h"
#include "engine/star_catalogue.h"
#include "platform/system/file_system.h"

namespace {
constexpr std::string_view kWindowsFolder = "\\Windows";

std::string_view AsText(std::span<const uint8_t> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A device never started (no \Windows folder) gets the folder and the shipped catalogue.
platform::Status ProvisionFreshDevice(const platform::MachineRoot& device, std::span<const uint8_t> starCatalogue) {
    if (platform::FolderExists(device, kWindowsFolder)) return platform::Status::Success();
    if (platform::Status created = platform::CreateFolder(device, kWindowsFolder); !created) return created;
    platform::Status written = platform::WriteWholeFile(device, kDeviceStarCataloguePath, AsText(starCatalogue));
    // Without the catalogue the root must still look unstarted, so the next start tries again.
    if (!written) platform::DeleteFolder(device, kWindowsFolder);
    return written;
}
}  // namespace

platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device, std::span<const uint8_t> starCatalogue,
                                     std::span<const uint8_t> helpFile) {
    if (platform::Status fresh = ProvisionFreshDevice(device, starCatalogue); !fresh) return fresh;
    // Devices started before the guide shipped get it too; whatever the user has under its
    // name stays.
    if (platform::FileExists(device, kDeviceHelpFilePath) || platform::FolderExists(device, kDeviceHelpFilePath))
        return platform::Status::Success();
    return platform::WriteWholeFile(device, kDeviceHelpFilePath, AsText(helpFile));
}

platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device) {
    return ProvisionDeviceRoot(device, ShippedStarCatalogue(), ShippedHelpFile());
}

platform::Status ProvisionStarCatalogue(const platform::MachineRoot& device) {
    return ProvisionFreshDevice(device, ShippedStarCatalogue());
}
