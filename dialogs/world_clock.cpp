/*
 * Links the Set Location dialog to the device's world clock. The home city is read from the device
 * registry file, and its zone's bias is looked up. The settings program is started with the device
 * root passed in its environment.
 */
#include "dialogs/world_clock.h"

#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "resources/handheld/place_dialog_texts.h"

namespace {
// The started program finds the handheld's files through this variable.
constexpr const char* kDeviceRootVariable = "NOCTARIS_DEVICE_ROOT";
}

std::optional<HomeCityReading> ReadDeviceHomeCity(const platform::MachineRoot& device) {
    // Opened afresh each time: the world clock may have changed the file meanwhile.
    const platform::Registry registry = platform::Registry::Open(device.hostFolder / platform::kRegistryFileName);
    platform::Result<platform::HomeCity> city = platform::ReadHomeCity(registry);
    if (!city) return std::nullopt;
    // The city only names its zone by index, and the bias comes from that zone. An unknown index
    // is treated like no city.
    platform::Result<platform::TimeZone> zone = platform::FindTimeZone(city->timeZoneIndex);
    if (!zone) return std::nullopt;
    return HomeCityReading{*city, zone->biasMinutes};
}

bool StartWorldClock(const WorldClockLink& link) {
    platform::ProcessLaunch launch;
    launch.commandLine = std::string(kWorldClockProgram);
    launch.environment.emplace_back(kDeviceRootVariable, link.device.hostFolder.string());
    platform::Result<platform::Process> process = platform::StartProcess(link.standIns, link.device, launch);
    if (!process) return false;
    // The process is released straight away, so it is never waited on. Success means only that it
    // started.
    platform::ReleaseProcess(*process);
    return true;
}
