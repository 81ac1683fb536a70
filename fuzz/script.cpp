// A script of user actions from outside: it either parses into lines of known commands, or is
// refused with a message that names the line and stays readable.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ui::ScriptParseResult parsed = ui::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) {
        if (parsed.error.rfind("line ", 0) != 0 || !parsed.lines.empty() || parsed.error.size() > 1000) std::abort();
        return 0;
    }
    int previous = 0;
    for (const ui::ScriptLine& line : parsed.lines) {
        if (line.verb.empty() || line.number <= previous) std::abort();
        previous = line.number;
    }
    return 0;
}
