// A distribution's load script from outside, as the device loader reads it: a script that parses
// names neither the application nor its folder (the command line does), takes its files from the
// distribution's folder only and keeps every path and key on the device.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/install_script_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto script = standins::ParseLoadScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!script) {
        if (script.status.message.empty()) std::abort();
        return 0;
    }
    if (script->application || script->installDir) std::abort();
    fuzz::CheckInstallScript(*script, "\\Program Files\\NoctarisPro");
    return 0;
}
