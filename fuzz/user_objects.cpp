// The user-objects file from outside: at most ten objects are read, each with a name of at
// most twenty characters and a place in range; every skipped record is named by its line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/time_base.h"
#include "engine/user_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UserObjects objects;
    const bool allTen = ReadUserObjects(objects, std::string_view(reinterpret_cast<const char*>(data), size));
    if (objects.count < 0 || objects.count > kUserObjectCount || allTen != (objects.count == kUserObjectCount)) std::abort();
    if (objects.available != (objects.count > 0)) std::abort();
    for (int i = 0; i < objects.count; ++i) {
        const UserObject& object = objects.objects[i];
        if (object.name.empty() || object.name.size() > 4 * kUserObjectNameLength) std::abort();
        if (!(object.rightAscension >= 0.0f && object.rightAscension <= 24.0f)) std::abort();
        if (!(object.declination >= -90.0f && object.declination <= 90.0f)) std::abort();
    }
    for (const std::string& problem : objects.problems) {
        if (problem.rfind("line ", 0) != 0 || problem.size() > 1000) std::abort();
    }
    TimeBase time;
    time.localSiderealTime = 13.0;
    PositionUserObjects(objects, time);
    return 0;
}
