// The Application Manager's file from outside (a distribution's "%s.ini"): a file that is taken
// lists at least one component, each with a name, a description and cabinets that are plain file
// names of the file's own folder; one that is refused says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "standins/appmgr/appmgr_ini.h"
#include "standins/services/plain_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto components = standins::ParseAppManagerIni(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!components) {
        if (components.status.message.empty()) std::abort();
        return 0;
    }
    if (components->empty()) std::abort();
    for (const standins::AppManagerComponent& component : *components) {
        if (component.name.empty() || component.description.empty() || component.cabinets.empty()) std::abort();
        for (const std::string& cabinet : component.cabinets) {
            if (!standins::IsPlainFileName(cabinet)) std::abort();
        }
    }
    return 0;
}
