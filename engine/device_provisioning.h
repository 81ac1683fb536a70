#pragma once
#include <cstdint>
#include <span>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

// A freshly installed device has the star catalogue in \Windows. A device root
// without a \Windows folder is taken as never started: the folder is created and
// the shipped catalogue written into it. A root that has been started before is
// left alone, so that a catalogue the user removed or moved to the storage card
// stays so.
platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device);

// The same with the catalogue bytes given.
platform::Status ProvisionDeviceRoot(const platform::MachineRoot& device, std::span<const uint8_t> starCatalogue);
