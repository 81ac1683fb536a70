// The command line from outside (arguments separated by NUL bytes): it is either taken whole or
// refused with a readable message, and every setting it assigns lies in its range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_assignment.h"
#include "settings/settings_record.h"
#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    const CommandLineParse parsed = ParseCommandLine(args);
    if (!parsed.commandLine) {
        if (parsed.error.empty() || parsed.error.size() > 1000) std::abort();
        return 0;
    }
    Settings settings;
    ApplyDefaultSettings(settings);
    for (const SettingAssignment& assignment : parsed.commandLine->assignments) ApplySettingAssignment(settings, assignment);
    if (FindSettingsProblem(settings, CivilDateTime{2026, 1, 1, 0, 0, 0})) std::abort();
    return 0;
}
