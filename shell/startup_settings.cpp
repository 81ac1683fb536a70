/*
 * Each step overwrites what the earlier ones set, so a --set assignment wins over the document,
 * and the document wins over the defaults and the clock.
 */
#include "shell/startup_settings.h"

#include "shell/command_line.h"
#include "settings/document_file.h"
#include "settings/settings.h"
#include "settings/settings_assignment.h"

platform::Status PrepareStartupSettings(const CommandLine& commandLine, const platform::ClockReading& clockReading,
                                        Settings& settings, CivilDateTime& civil) {
    ApplyDefaultSettings(settings);
    civil = CivilFromClockReading(clockReading);
    if (commandLine.documentPath) {
        if (platform::Status status = ReadDocumentFile(*commandLine.documentPath, settings, civil); !status) {
            return status;
        }
    }
    // Assignments apply in command-line order, so a later one for the same setting wins.
    for (const SettingAssignment& assignment : commandLine.assignments) ApplySettingAssignment(settings, assignment);
    // The save writes the final state, after every assignment, and its status becomes the result.
    if (commandLine.saveDocumentPath) return WriteDocumentFile(*commandLine.saveDocumentPath, settings, civil);
    return platform::Status::Success();
}
