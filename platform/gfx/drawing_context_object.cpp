/*
 * Keeps a process-wide registry that maps 32-bit identifiers to heap-allocated
 * DrawingContextObjects. Identifiers count up from 1 and are never handed out again. Each object
 * is held by a unique_ptr, so its address stays fixed while other entries are added or erased.
 */
#include "platform/gfx/drawing_context_object.h"

#include <map>
#include <memory>

namespace gfx {

namespace {
// Tag of the framework's device-context wrapper ("DCOB").
constexpr uint32_t kDrawingContextObjectTag = 0x424F4344u;

struct Registry {
    std::map<DrawingContextObjectId, std::unique_ptr<DrawingContextObject>> objects;
    DrawingContextObjectId nextId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

DrawingContextObjectId RegisterDrawingContextObject(Handle dc) {
    Registry& registry = TheRegistry();
    DrawingContextObjectId id = registry.nextId++;
    registry.objects[id] = std::make_unique<DrawingContextObject>(DrawingContextObject{kDrawingContextObjectTag, dc});
    return id;
}

// Erasing an unknown identifier does nothing.
void ReleaseDrawingContextObject(DrawingContextObjectId id) { TheRegistry().objects.erase(id); }

const DrawingContextObject* FindDrawingContextObject(DrawingContextObjectId id) {
    Registry& registry = TheRegistry();
    auto found = registry.objects.find(id);
    return found == registry.objects.end() ? nullptr : found->second.get();
}

}  // namespace gfx
