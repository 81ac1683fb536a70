// noctaris: picks the program mode from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "engine/ephemeris_report.h"
#include "platform/system/device_clock.h"
#include "shell/command_line.h"
#include "settings/settings.h"
#include "settings/settings_view_centre.h"
#include "shell/startup_settings.h"
#include "shell/sky_program.h"

namespace {
constexpr int kFailureExitCode = 1;
}

int main(int argc, char** argv) {
    const CommandLineParse parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.commandLine) {
        std::cerr << "noctaris: " << parsed.error << "\n";
        return kCommandLineErrorExitCode;
    }
    const CommandLine& commandLine = *parsed.commandLine;
    if (commandLine.help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    // Scripts drive the application's windows and dialogs; the sky window alone takes none.
    if (commandLine.scriptPath) {
        std::cerr << "noctaris: --script: this version of noctaris cannot be driven by a script\n";
        return kCommandLineErrorExitCode;
    }

    CivilDateTime civil;
    const platform::Status startup = PrepareStartupSettings(
        commandLine, commandLine.clock.value_or(platform::HostLocalReading()), gSettings, civil);
    if (!startup) {
        std::cerr << "noctaris: " << startup.message << "\n";
        return kFailureExitCode;
    }

    if (commandLine.ephemeris) {
        SkyDirection viewCentre{ViewCentreAltitude(gSettings), ViewCentreAzimuth(gSettings)};
        if (commandLine.centre) viewCentre = {commandLine.centre->altitudeDegrees, commandLine.centre->azimuthDegrees};
        WriteEphemerisReport(std::cout, civil, ObserverFromSettings(gSettings), viewCentre);
        return 0;
    }
    if (commandLine.renderPath) return RunRenderMode(commandLine, civil, gSettings);
    // Saving a document alone is a complete run; it needs no window.
    if (commandLine.saveDocumentPath) return 0;
    return RunSkyWindow(commandLine, civil, gSettings);
}
