#include "platform/system/short_run_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {
constexpr int kLargestHeapBlockBytes = 32 << 20;  // the most the C library takes for this limit
constexpr int kHeapKeptBytes = 64 << 20;          // free memory at the heap's end kept, not trimmed
constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;
// The heap grows by at least this much at a time, so that whole huge pages lie in each growth;
// the first growth, all of it advised, holds what a short run touches (an installation's cabinet
// and its unpacked files: a few megabytes).
constexpr int kHeapGrowthBytes = 8 * kHugePageBytes;
// The C library's bookkeeping: a block is two words of header, then what was asked for, less the
// next block's first word, which it may use.
constexpr std::uintptr_t kWordBytes = sizeof(std::size_t);
constexpr std::uintptr_t kBlockHeaderBytes = 2 * kWordBytes;
// A filler smaller than this could be served from the small blocks' free lists.
constexpr std::uintptr_t kSmallestFillerBytes = 64 << 10;

std::uintptr_t NextHugePageBoundary(std::uintptr_t address) {
    return (address + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
}

// Makes the heap's next blocks start on a huge-page boundary, in memory advised to be backed
// by huge pages. Advice only: where it cannot be arranged, the heap stays in ordinary pages.
void BackHeapGrowthWithHugePages() {
    mallopt(M_TOP_PAD, kHeapGrowthBytes);
    // The free space at the heap's end starts `keepcost` bytes below the break; the next
    // blocks are carved from its start.
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t freeStart = heapEnd - mallinfo2().keepcost;
    std::uintptr_t boundary = NextHugePageBoundary(freeStart);
    if (boundary - freeStart < kSmallestFillerBytes) boundary += kHugePageBytes;
    // A block from there up to just below the boundary, never touched nor freed: the
    // free space after it starts with its header below the boundary, and what the next
    // blocks touch above the boundary is advised to be backed by huge pages before it is
    // touched (a page touched first would be an ordinary one).
    const std::uintptr_t fillerEnd = boundary - kBlockHeaderBytes;
    void* filler = std::malloc(fillerEnd - freeStart - kWordBytes);
    if (filler == nullptr) return;
    if (reinterpret_cast<std::uintptr_t>(filler) != freeStart + kBlockHeaderBytes) {
        // Not carved from the heap's end (another allocator, or a free block of that size):
        // nothing gained, nothing to keep.
        std::free(filler);
        return;
    }
    const auto grownEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t hugeEnd = grownEnd & ~(kHugePageBytes - 1);
    if (hugeEnd > boundary) madvise(reinterpret_cast<void*>(boundary), hugeEnd - boundary, MADV_HUGEPAGE);
}
}  // namespace

void KeepLargeBlocksInHeap() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapKeptBytes);
    BackHeapGrowthWithHugePages();
}

}  // namespace platform
