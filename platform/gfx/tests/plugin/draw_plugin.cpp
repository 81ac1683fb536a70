// A separately loaded library, as the extension library is: it is handed device
// contexts as plain ints and must reach the program's own objects through them.
#include "platform/gfx/drawing_context_object.h"
#include "platform/gfx/gfx.h"

extern "C" __attribute__((visibility("default"))) bool PluginFillBox(int dc, int size, unsigned colour) {
    gfx::Handle brush = gfx::CreateBrush(colour);
    bool ok = gfx::FillRect(dc, gfx::Rect{0, 0, size, size}, brush);
    gfx::DeleteObject(brush);
    return ok;
}

extern "C" __attribute__((visibility("default"))) int PluginHandleOfObject(int objectId) {
    const gfx::DrawingContextObject* object = gfx::FindDrawingContextObject(objectId);
    return object ? object->dc : 0;
}
