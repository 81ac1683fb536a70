#include "platform/gfx/bitmap.h"

#include <memory>

#include "platform/gfx/object_table.h"

namespace gfx {

using namespace detail;

Handle CreateBitmap(int width, int height, Colour fill) {
    if (width < 1 || height < 1) return kNoHandle;
    auto data = std::make_shared<BitmapData>();
    data->surface = MakeSurface(width, height, fill);
    return AddObject(std::move(data));
}

Surface* BitmapSurface(Handle bitmap) {
    auto* data = Find<std::shared_ptr<BitmapData>>(bitmap);
    return data ? &(*data)->surface : nullptr;
}

Size BitmapSize(Handle bitmap) {
    Surface* s = BitmapSurface(bitmap);
    return s ? Size{s->width, s->height} : Size{};
}

}  // namespace gfx
