#include "shell/startup_settings.h"

#include "shell/command_line.h"
#include "shell/document_file.h"
#include "shell/settings.h"
#include "shell/settings_assignment.h"

CivilDateTime CivilFromClockReading(const platform::ClockReading& reading) {
    CivilDateTime civil;
    civil.year = static_cast<int16_t>(reading.year);
    civil.month = static_cast<int16_t>(reading.month);
    civil.day = static_cast<int16_t>(reading.day);
    civil.hour = static_cast<int16_t>(reading.hour);
    civil.minute = static_cast<int16_t>(reading.minute);
    civil.second = static_cast<int16_t>(reading.second);
    return civil;
}

platform::Status PrepareStartupSettings(const CommandLine& commandLine, const platform::ClockReading& clockReading,
                                        Settings& settings, CivilDateTime& civil) {
    ApplyDefaultSettings(settings);
    civil = CivilFromClockReading(clockReading);
    if (commandLine.documentPath) {
        if (platform::Status status = ReadDocumentFile(*commandLine.documentPath, settings, civil); !status) {
            return status;
        }
    }
    for (const SettingAssignment& assignment : commandLine.assignments) ApplySettingAssignment(settings, assignment);
    if (commandLine.saveDocumentPath) return WriteDocumentFile(*commandLine.saveDocumentPath, settings, civil);
    return platform::Status::Success();
}
