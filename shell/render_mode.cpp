#include <iostream>

#include "platform/gfx/gfx.h"
#include "platform/system/short_run_memory.h"
#include "shell/command_line.h"
#include "skyview/present.h"
#include "shell/sky_program.h"

namespace {
// Trees stand in the same places on every render, so renders can be compared.
constexpr uint64_t kRenderTreeSeed = 1;
}  // namespace

int RunRenderMode(const CommandLine& commandLine, const CivilDateTime& civil, Settings& settings) {
    if (!commandLine.renderPath) return kFailureExitCode;
    platform::KeepLargeBlocksInHeap();
    platform::Random random(kRenderTreeSeed);
    SkyProgram program;
    // Nothing is shown before the file is written: the view draws on the screen itself.
    program.view.surfaces.drawsOnWindowSurface = true;
    if (!StartSkyProgram(program, commandLine, civil, settings, random, std::cerr)) return kFailureExitCode;
    // Present leaves the screen as it is shown (in red shades in red mode): it is written as is.
    Present(program.view, settings, program.screenDc);
    const gfx::Surface* screen = gfx::DcSurface(program.screenDc);
    const bool written = screen && gfx::WritePng(*screen, *commandLine.renderPath);
    StopSkyProgram(program, settings, std::cerr);
    if (!written) {
        std::cerr << "noctaris: cannot write " << *commandLine.renderPath << "\n";
        return kFailureExitCode;
    }
    return 0;
}
