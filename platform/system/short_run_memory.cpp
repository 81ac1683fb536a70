#include "platform/system/short_run_memory.h"

#include <malloc.h>

namespace platform {

namespace {
constexpr int kLargestHeapBlockBytes = 32 << 20;  // the most the C library takes for this limit
constexpr int kHeapKeptBytes = 64 << 20;          // free memory at the heap's end kept, not trimmed
}  // namespace

void KeepLargeBlocksInHeap() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapKeptBytes);
}

}  // namespace platform
