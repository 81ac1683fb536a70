/*
 * Creates bitmaps, or decodes them from BMP bytes, and adds them to the shared object table,
 * returning handles. The query functions look a handle up and return an empty or zero result when
 * it names no bitmap.
 */
#include "platform/gfx/bitmap.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <span>

#include "platform/gfx/bmp_codec.h"

#include "platform/gfx/object_table.h"

namespace gfx {

using namespace detail;

Handle CreateBitmap(int width, int height, Colour fill) {
    // Sizes below 1 are rejected before any allocation.
    if (width < 1 || height < 1) return kNoHandle;
    auto data = std::make_shared<BitmapData>();
    data->surface = MakeSurface(width, height, fill);
    return AddObject(std::move(data));
}

Handle LoadBitmapFromMemory(const void* data, size_t size) {
    // Only a null pointer is checked here; the decoder is left to reject short or bad bytes.
    if (!data) return kNoHandle;
    auto image = DecodeBmp(std::span<const uint8_t>(static_cast<const uint8_t*>(data), size));
    if (!image) return kNoHandle;
    auto bitmap = std::make_shared<BitmapData>();
    bitmap->surface = std::move(image->surface);
    bitmap->palette = std::move(image->palette);
    // Records the decoded image's bit depth, which BitmapSourceBitsPerPixel reports later.
    bitmap->sourceBitsPerPixel = image->bitsPerPixel;
    return AddObject(std::move(bitmap));
}

Handle LoadBitmapFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return kNoHandle;
    // The whole file is read into memory and decoded like embedded bytes.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadBitmapFromMemory(bytes.data(), bytes.size());
}

std::vector<Colour> BitmapPalette(Handle bitmap) {
    // Find gives null for a handle that does not name a bitmap, and the empty palette is the
    // result then.
    auto* data = Find<std::shared_ptr<BitmapData>>(bitmap);
    return data ? (*data)->palette : std::vector<Colour>{};
}

int BitmapSourceBitsPerPixel(Handle bitmap) {
    auto* data = Find<std::shared_ptr<BitmapData>>(bitmap);
    return data ? (*data)->sourceBitsPerPixel : 0;
}

Surface* BitmapSurface(Handle bitmap) {
    auto* data = Find<std::shared_ptr<BitmapData>>(bitmap);
    // The pointer points into the shared bitmap data, so it stays valid only while that object is
    // in the table.
    return data ? &(*data)->surface : nullptr;
}

Size BitmapSize(Handle bitmap) {
    Surface* s = BitmapSurface(bitmap);
    // A bad handle gives a default Size.
    return s ? Size{s->width, s->height} : Size{};
}

}  // namespace gfx
