#pragma once
#include <iosfwd>

#include "engine/civil_date_time.h"
#include "platform/gfx/handle.h"
#include "platform/system/device_paths.h"
#include "platform/system/random.h"
#include "skyview/sky_view.h"

struct CommandLine;
struct Settings;

// The sky view on the emulated device screen, as the program runs it.
struct SkyProgram {
    gfx::Handle screenBitmap = gfx::kNoHandle;  // the 240 x 320 device screen
    gfx::Handle screenDc = gfx::kNoHandle;      // the view window's device context
    platform::MachineRoot device;               // the emulated handheld's files and registry
    SkyView view;
};

// Starts the view the way the program does (a fresh device root given its star catalogue, view
// construction, initial update), with the settings and civil clock already at
// their start-up values, then applies the command line's centre and field
// scale and makes the first paint's colour-capability check. Messages for the user go to `messages`; false when the device root
// cannot be used.
bool StartSkyProgram(SkyProgram& program, const CommandLine& commandLine, const CivilDateTime& civil,
                     Settings& settings, platform::Random& random, std::ostream& messages);

// The program's exit: the settings record is written to the device registry,
// the view is destroyed (star block freed, system colours restored) and the
// extension library is shut down last. A failed registry write is reported to
// `messages` and does not stop the exit.
void StopSkyProgram(SkyProgram& program, Settings& settings, std::ostream& messages);

// noctaris --render FILE.png: renders one frame and writes the device screen as
// it is shown. Returns the exit code.
int RunRenderMode(const CommandLine& commandLine, const CivilDateTime& civil, Settings& settings);
