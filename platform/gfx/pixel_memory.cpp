#include "platform/gfx/pixel_memory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace gfx {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Blocks of at least this many bytes come from huge pages; smaller ones from the heap, which
// would otherwise map blocks this large afresh, a 4 KiB page at a time.
constexpr std::size_t kMappedPixelBytes = std::size_t{128} << 10;
// A huge page is shared out in granules, so that the surfaces of a few windows fill one page
// rather than touching (and having zeroed) one page each.
constexpr std::size_t kGranuleBytes = std::size_t{64} << 10;
constexpr int kGranulesPerPage = static_cast<int>(kHugePageBytes / kGranuleBytes);
static_assert(kGranulesPerPage <= 64);

std::size_t WholeHugePages(std::size_t bytes) { return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes; }
int GranulesFor(std::size_t bytes) { return static_cast<int>((bytes + kGranuleBytes - 1) / kGranuleBytes); }
std::uint64_t GranuleRun(int first, int count) { return (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << first; }

// `length` bytes (whole huge pages) starting on a huge-page boundary, where a huge page can back
// them: mapped one huge page longer, the unaligned ends given back. Null when nothing is left.
void* MapOnHugePageBoundary(std::size_t length) {
    const std::size_t padded = length + kHugePageBytes;
    void* mapped = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~std::uintptr_t{kHugePageBytes - 1};
    if (aligned != start) ::munmap(mapped, aligned - start);
    if (const std::uintptr_t end = aligned + length; end != start + padded) ::munmap(reinterpret_cast<void*>(end), start + padded - end);
    // Advice only: where huge pages are off, the block is made of ordinary pages.
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

// The shared huge pages. A page's memory, once touched, is kept for the next surfaces: a freed
// window's surface becomes the next window's without a fault. Only one wholly free page is kept.
class SharedPages {
 public:
    void* Take(int granules) {
        std::lock_guard lock(mutex_);
        for (Page& page : pages_) {
            for (int first = 0; first + granules <= kGranulesPerPage; ++first) {
                if ((page.taken & GranuleRun(first, granules)) != 0) continue;
                page.taken |= GranuleRun(first, granules);
                return page.base + first * kGranuleBytes;
            }
        }
        void* fresh = MapOnHugePageBoundary(kHugePageBytes);
        if (fresh == nullptr) return nullptr;
        ASAN_POISON_MEMORY_REGION(fresh, kHugePageBytes);
        pages_.push_back(Page{static_cast<char*>(fresh), GranuleRun(0, granules)});
        return fresh;
    }

    void Give(void* memory, int granules) {
        std::lock_guard lock(mutex_);
        char* block = static_cast<char*>(memory);
        auto page = std::find_if(pages_.begin(), pages_.end(),
                                 [block](const Page& p) { return block >= p.base && block < p.base + kHugePageBytes; });
        page->taken &= ~GranuleRun(static_cast<int>((block - page->base) / kGranuleBytes), granules);
        if (page->taken != 0) return;
        const bool anotherFree = std::any_of(pages_.begin(), pages_.end(),
                                             [&page](const Page& p) { return &p != &*page && p.taken == 0; });
        if (!anotherFree) return;
        ASAN_UNPOISON_MEMORY_REGION(page->base, kHugePageBytes);
        ::munmap(page->base, kHugePageBytes);
        pages_.erase(page);
    }

 private:
    struct Page {
        char* base;
        std::uint64_t taken;  // bit i: granule i belongs to a block
    };
    std::mutex mutex_;
    std::vector<Page> pages_;
};

SharedPages& Shared() {
    static SharedPages* pages = new SharedPages;  // never destroyed: surfaces may outlive static destruction
    return *pages;
}

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
    if (bytes < kMappedPixelBytes) return ::operator new(bytes);
    void* memory = nullptr;
    std::size_t length = 0;
    if (GranulesFor(bytes) <= kGranulesPerPage) {
        memory = Shared().Take(GranulesFor(bytes));
    } else {
        length = WholeHugePages(bytes);
        memory = MapOnHugePageBoundary(length);
    }
    if (memory == nullptr) throw std::bad_alloc();
    // The block's own bytes are open; the rest of its last granule or page is not the surface's,
    // and a sanitizer build reports a touch there.
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
    if (length != 0) ASAN_POISON_MEMORY_REGION(static_cast<char*>(memory) + bytes, length - bytes);
    return memory;
}

void ReleasePixelMemory(void* memory, std::size_t bytes) noexcept {
    if (bytes < kMappedPixelBytes) {
        ::operator delete(memory);
        return;
    }
    if (GranulesFor(bytes) <= kGranulesPerPage) {
        ASAN_POISON_MEMORY_REGION(memory, GranulesFor(bytes) * kGranuleBytes);
        Shared().Give(memory, GranulesFor(bytes));
        return;
    }
    const std::size_t length = WholeHugePages(bytes);
    ASAN_UNPOISON_MEMORY_REGION(memory, length);
    ::munmap(memory, length);
}

}  // namespace gfx
