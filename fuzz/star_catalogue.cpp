// A star catalogue file from outside: it is taken only when every record is a star the view
// can draw, and then every star can be positioned; any record of it can be described.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "engine/star_catalogue.h"
#include "engine/star_info.h"
#include "engine/time_base.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    // The tap-and-hold text reads records back from the file without a check of its own.
    constexpr std::size_t kDescribed = 64;
    for (std::size_t i = 0; i < kDescribed && (i + 1) * kStarRecordBytes <= size; ++i) {
        const StarFileRecord record =
            DecodeStarFileRecord(std::span<const uint8_t, kStarRecordBytes>(data + i * kStarRecordBytes, kStarRecordBytes));
        DescribeStarRecord(record);
    }

    StarCatalogue catalogue;
    catalogue.stars = std::make_unique<StarRecord[]>(kStarCount);
    if (!ReadStarCatalogueBytes(file, catalogue.stars.get())) return 0;
    if (size != kStarCatalogueBytes) std::abort();
    TimeBase time;
    time.localSiderealTime = 5.5;
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    for (int i = 0; i < kStarCount; ++i) {
        if (StarColourClass(catalogue, i) > kOtherColourClass) std::abort();
    }
    return 0;
}
