// noctaris: picks the program mode from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "engine/ephemeris_report.h"
#include "platform/system/device_clock.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/ui/script.h"
#include "shell/command_line.h"
#include "settings/settings.h"
#include "settings/settings_view_centre.h"
#include "shell/gps_startup.h"
#include "shell/startup_settings.h"
#include "shell/noctaris_app.h"
#include "shell/sky_program.h"

static int RunProgram(int argc, char** argv) {
    const CommandLineParse parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.commandLine) {
        std::cerr << "noctaris: " << parsed.error << "\n";
        return kCommandLineErrorExitCode;
    }
    CommandLine commandLine = *parsed.commandLine;
    if (commandLine.help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    const bool applicationMode = !commandLine.ephemeris && !commandLine.renderPath && !commandLine.saveDocumentPath;
    // Scripts drive the program's windows and dialogs; the other modes have none.
    if (commandLine.scriptPath && !applicationMode) {
        std::cerr << "noctaris: --script drives the program's windows; it cannot be combined with --ephemeris, "
                     "--render or --save-document\n";
        return kCommandLineErrorExitCode;
    }

    if (commandLine.scriptPath) {
        const ui::ScriptParseResult script = ui::LoadScriptFile(*commandLine.scriptPath);
        if (!script.ok()) {
            std::cerr << "noctaris: --script: " << script.error << "\n";
            return kCommandLineErrorExitCode;
        }
    }

    if (const std::string gpsProblem = ApplyGpsStartup(commandLine); !gpsProblem.empty()) {
        std::cerr << "noctaris: " << gpsProblem << "\n";
        return kFieldHardwareExitCode;
    }
    // The application applies the document and the assignments itself, in the program's
    // order; here they are checked first, so that a bad one ends the run before any window.
    Settings checked;
    CivilDateTime civil;
    // The host's clock (and its time zone file) is read only when --clock gives no reading.
    const platform::ClockReading startReading = commandLine.clock ? *commandLine.clock : platform::HostLocalReading();
    const platform::Status startup =
        PrepareStartupSettings(commandLine, startReading, applicationMode ? checked : gSettings, civil);
    if (!startup) {
        std::cerr << "noctaris: " << startup.message << "\n";
        return kFailureExitCode;
    }

    if (commandLine.ephemeris) {
        SkyDirection viewCentre{ViewCentreAltitude(gSettings), ViewCentreAzimuth(gSettings)};
        if (commandLine.centre) viewCentre = {commandLine.centre->altitudeDegrees, commandLine.centre->azimuthDegrees};
        if (commandLine.ephemerisRange)
            WriteEphemerisTable(std::cout, *commandLine.ephemerisRange, ObserverFromSettings(gSettings), viewCentre,
                                commandLine.objects);
        else
            WriteEphemerisReport(std::cout, civil, ObserverFromSettings(gSettings), viewCentre, commandLine.objects);
        return 0;
    }
    if (commandLine.renderPath) return RunRenderMode(commandLine, civil, gSettings);
    // Saving a document alone is a complete run; it needs no window.
    if (commandLine.saveDocumentPath) return 0;
    return RunApplication(commandLine, gSettings);
}

int main(int argc, char** argv) {
    return platform::RunWithinMemory("noctaris", [&] { return RunProgram(argc, argv); });
}
