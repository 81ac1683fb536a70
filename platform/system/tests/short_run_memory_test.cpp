#include "platform/system/short_run_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/system/tests/address_sanitizer_build.h"

namespace {

// The flags of the mapping holding `address`, as /proc/self/smaps lists them ("rd wr mr ...").
std::string MappingFlagsAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inMapping = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-') {
            inMapping = start <= at && at < end;
            continue;
        }
        if (inMapping && line.rfind("VmFlags:", 0) == 0) return line.substr(8) + " ";
    }
    return {};
}

// What short runs allocate after the start, one after another and all kept: a render, the
// catalogue file's buffer and its star block; an installation, its cabinet, the files unpacked
// from it, and their copies.
constexpr std::size_t kCatalogueSizedBytes = 218304;
constexpr std::size_t kShortRunBlocks[] = {kCatalogueSizedBytes, kCatalogueSizedBytes, 1 << 20, 5 << 19, 5 << 19};

TEST(ShortRunMemory, LargeBlocksAfterwardsComeFromTheHeapInMemoryAdvisedForHugePages) {
    if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
    // In a child, as the advice and the limits stay with the process.
    EXPECT_EXIT(
        {
            platform::KeepLargeBlocksInHeap();
            for (std::size_t size : kShortRunBlocks) {
                auto* bytes = static_cast<char*>(std::malloc(size));
                if (bytes == nullptr) std::exit(2);
                std::memset(bytes, 1, size);
                for (std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
                    const std::string flags = MappingFlagsAt(bytes + at);
                    if (flags.find(" hg ") == std::string::npos) {
                        std::fprintf(stderr, "a block of %zu bytes in a mapping with flags%s\n", size, flags.c_str());
                        std::exit(1);
                    }
                }
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
