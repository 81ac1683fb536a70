#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

// Where the help viewer finds the user guide.
inline constexpr std::string_view kDeviceHelpFilePath = "\\Windows\\NX2000.htp";

// A freshly installed device has the star catalogue and the user guide in \Windows. A
// device root without a \Windows folder is taken as never started: the folder is created
// and the shipped catalogue written into it. A root that has been started before keeps
// its catalogue as it is, so that a catalogue the user removed or moved to the storage
// card stays so. The user guide is added to any device that lacks it; a file (or folder)
// of that name already there is never replaced.
platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device);

// Only what a start that shows nothing but the sky needs (a render to a file): the catalogue
// of a device never started, as ProvisionDeviceRoot puts it there. The user guide is left to
// a start that can show it.
platform::Status ProvisionStarCatalogue(const platform::MachineRoot& device);

// The same with the catalogue and guide bytes given.
platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device, std::span<const uint8_t> starCatalogue,
                                     std::span<const uint8_t> helpFile);
