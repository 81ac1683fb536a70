/*
 * Caches each bitmap resource's handle by id and deletes all real handles when the cache is
 * destroyed.
 */
#include "shell/loaded_bitmaps.h"

#include "platform/gfx/gfx.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"

LoadedBitmaps::~LoadedBitmaps() {
    for (const auto& [id, bitmap] : loaded_)
        if (bitmap != gfx::kNoHandle) gfx::DeleteObject(bitmap);
}

gfx::Handle LoadedBitmaps::Load(int resourceId) {
    // An id is stored once even when it yields kNoHandle, so an unknown or empty resource is never
    // loaded again.
    auto [entry, added] = loaded_.try_emplace(resourceId, gfx::kNoHandle);
    if (added) {
        const std::span<const uint8_t> bytes = BitmapResource(resourceId);
        if (!bytes.empty()) entry->second = gfx::LoadBitmapFromMemory(bytes.data(), bytes.size());
    }
    return entry->second;
}
