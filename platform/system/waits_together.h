#pragma once
// Blocking calls that are best made side by side (flushes of several files: the disk takes them
// together), on threads kept for the life of the process, so that a batch of flushes does not
// pay for starting a thread each time.

#include <cstddef>
#include <functional>

namespace platform {

// Calls `call(i)` for every i below `count`, each on a thread of its own where one can be had
// (the first on the calling thread), and returns when every call has returned. Calls must not
// throw.
void CallTogether(std::size_t count, const std::function<void(std::size_t)>& call);

}  // namespace platform
