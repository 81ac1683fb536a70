#pragma once
// Memory for the pixels of surfaces. Fresh memory costs a page fault for every 4 KiB page on its
// first touch, and a screen-sized surface has hundreds of pages; those faults outweighed the
// drawing itself in a headless run. So a large block is made of 2 MiB pages where the system
// offers them (one fault each), shared between the blocks that fit and kept for the next ones once
// touched; small blocks come from the ordinary heap.
#include <cstddef>

namespace gfx {

// Throws std::bad_alloc when no memory is left.
void* AllocatePixelMemory(std::size_t bytes);
// `bytes` as given to AllocatePixelMemory.
void ReleasePixelMemory(void* memory, std::size_t bytes) noexcept;

template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixelMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { ReleasePixelMemory(memory, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace gfx
