// An initialization file from outside (a setup description, an Application Manager file): every
// section and key of it can be listed and read, within the reader's buffer.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/profile_strings.h"

namespace {

// One file per fuzzing process, rewritten for every input.
const std::filesystem::path& ProfileFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("noctaris-fuzz-" + std::to_string(::getpid()) + ".ini");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& file = ProfileFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kBuffer = 260;
    for (const std::string& section : platform::ProfileSectionNames(file)) {
        for (const std::string& key : platform::ProfileKeyNames(file, section)) {
            if (platform::ReadProfileString(file, section, key, "", kBuffer).size() >= kBuffer) std::abort();
            platform::ReadProfileInt(file, section, key, 7);
        }
    }
    std::filesystem::remove(file);
    return 0;
}
