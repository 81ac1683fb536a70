#include "platform/gfx/pixel_memory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace gfx {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Blocks of at least this many bytes are mapped on their own, rounded up to whole 2 MiB pages.
// The heap would map blocks this large afresh anyway, a 4 KiB page at a time.
constexpr std::size_t kMappedPixelBytes = std::size_t{128} << 10;

std::size_t WholeHugePages(std::size_t bytes) { return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes; }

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
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
    if (bytes < kMappedPixelBytes) return ::operator new(bytes);
    const std::size_t length = WholeHugePages(bytes);
    void* memory = MapOnHugePageBoundary(length);
    if (memory == nullptr) throw std::bad_alloc();
    // Advice only: where huge pages are off, the block is made of ordinary pages.
    ::madvise(memory, length, MADV_HUGEPAGE);
    // The rest of the last page is not the surface's: a sanitizer build reports a touch there.
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(memory) + bytes, length - bytes);
    return memory;
}

void ReleasePixelMemory(void* memory, std::size_t bytes) noexcept {
    if (bytes < kMappedPixelBytes) {
        ::operator delete(memory);
        return;
    }
    const std::size_t length = WholeHugePages(bytes);
    ASAN_UNPOISON_MEMORY_REGION(memory, length);
    ::munmap(memory, length);
}

}  // namespace gfx
