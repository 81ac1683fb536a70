#pragma once
#include <ctime>
#include <string>

#include "shell/command_line.h"

// Exit code when the hardware a command line asks for does not answer in time.
inline constexpr int kFieldHardwareExitCode = 2;
// How long start-up waits for a GPS fix.
inline constexpr int kStartupGpsWaitMs = 10'000;

// A UTC time on the host's local clock, as the device clock reads it.
platform::ClockReading HostLocalReadingOfUtc(std::time_t utcSeconds);

// --clock gps and --place gps: waits (bounded) for a fix and turns it into the starting
// clock reading (the fix's UTC time on the host's local clock, as the device clock reads
// it) and latitude and longitude assignments ahead of the command line's own, so that an
// explicit --set still wins. Empty when done (or nothing asked); else what went wrong.
std::string ApplyGpsStartup(CommandLine& commandLine);
