#pragma once
#include <optional>

#include "platform/system/device_paths.h"
#include "platform/system/home_city.h"
#include "platform/system/stand_ins.h"

// How the Set Location dialog reaches the device's world clock: the handheld whose
// registry holds the home city, and the programs standing in for the device's own
// (among them the world clock settings program "clock.exe").
struct WorldClockLink {
    platform::MachineRoot device;
    platform::StandInTable standIns;
};

struct HomeCityReading {
    platform::HomeCity city;
    int biasMinutes = 0;  // of the city's zone: universal time = local time + bias
};

// The home city and its zone's bias as the device registry holds them now;
// nullopt when none is chosen or the stored one cannot be used.
std::optional<HomeCityReading> ReadDeviceHomeCity(const platform::MachineRoot& device);

// Starts the world clock settings program and lets it run on by itself; false
// when it cannot be started.
bool StartWorldClock(const WorldClockLink& link);
