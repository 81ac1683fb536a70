/*
 * Loads the window module on first use, looks up its entry point and calls it; a failed lookup
 * gives a null host with the loader's message.
 */
#include "platform/host/sdl_host.h"
#include "platform/system/program_module.h"

namespace host {

std::unique_ptr<Host> OpenSdlHost(int width, int height, int scale, const std::string& title, std::string* error,
                                  int* shownScale) {
    const platform::Result<void*> entry = platform::ProgramModuleFunction(kWindowModuleFile, kWindowModuleEntry);
    if (!entry) {
        if (error) *error = "no window: " + entry.status.message;
        return nullptr;
    }
    auto* open = reinterpret_cast<OpenSdlHostEntry*>(*entry);
    // The entry returns a raw Host the caller owns, so it is wrapped at once; a null return
    // becomes an empty pointer.
    return std::unique_ptr<Host>(open(width, height, scale, title.c_str(), error, shownScale));
}

}  // namespace host
