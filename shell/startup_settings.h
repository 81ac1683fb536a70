#pragma once
#include "engine/civil_clock_reading.h"
#include "platform/system/status.h"

struct CommandLine;
struct Settings;

// Brings the settings and the civil date and time to their state after
// start-up, in the program's order: the defaults, the device clock reading,
// the document named on the command line (its date and time replace the
// clock's, except the second), the --set assignments, and finally
// --save-document. A refused document or a failed save stops here with the
// reason; nothing after it is applied.
platform::Status PrepareStartupSettings(const CommandLine& commandLine, const platform::ClockReading& clockReading,
                                        Settings& settings, CivilDateTime& civil);
