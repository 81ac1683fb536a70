// The registry file from outside: parsing never fails but with a message naming the file and
// the line; whatever parses writes back to a text that reads as the same tree (keys, spelling,
// value order and data), and that text is written again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system/registry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Result<platform::RegistryTree> tree = platform::ParseRegistryText(text, "registry.txt");
    if (!tree) {
        if (tree.status.message.rfind("registry.txt", 0) != 0) std::abort();
        return 0;
    }
    const std::string written = platform::FormatRegistryText(*tree);
    const platform::Result<platform::RegistryTree> again = platform::ParseRegistryText(written, "again");
    if (!again || !(*again == *tree) || platform::FormatRegistryText(*again) != written) std::abort();
    return 0;
}
