#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx/handle.h"

namespace gfx {

// The framework's object around a device context, for extension libraries that
// are handed the object rather than the handle. Such a library finds the handle
// in the object's second 32-bit word. Objects cross library boundaries as a
// 32-bit identifier, since a 64-bit address does not fit an int.
struct DrawingContextObject {
    uint32_t typeTag = 0;
    Handle dc = kNoHandle;
};
static_assert(offsetof(DrawingContextObject, dc) == 4, "the handle is the second 32-bit word");

using DrawingContextObjectId = int32_t;

// Wraps a device context; the identifier stays valid until released. 0 is never an identifier.
DrawingContextObjectId RegisterDrawingContextObject(Handle dc);
void ReleaseDrawingContextObject(DrawingContextObjectId id);
// nullptr for an unknown or released identifier.
const DrawingContextObject* FindDrawingContextObject(DrawingContextObjectId id);

}  // namespace gfx
