#pragma once
// Internal: the records behind the handles and the table that owns them.
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/gfx/surface.h"

namespace gfx::detail {

class FontFace;

struct PenData {
    Colour colour = kBlack;
    int width = 1;
    bool isNull = false;
};

struct BrushData {
    Colour colour = kWhite;
    bool isNull = false;
};

struct BitmapData {
    Surface surface;
    std::vector<Colour> palette;  // colour table of an indexed source image, else empty
    int sourceBitsPerPixel = 32;
};

enum class BackgroundModeValue { Opaque, Transparent };

// A device context keeps its own copies (or shares) of what is selected, so that
// deleting a selected object's handle can never leave it pointing at freed memory.
struct DcData {
    Handle pen = kNoHandle;
    Handle brush = kNoHandle;
    Handle font = kNoHandle;
    Handle bitmap = kNoHandle;
    PenData penData;
    BrushData brushData;
    std::shared_ptr<FontFace> fontFace;
    std::shared_ptr<BitmapData> target;
    bool targetFixed = false;  // bound to one surface (a screen), cannot select another bitmap
    Colour textColour = kBlack;
    Colour backgroundColour = kWhite;
    BackgroundModeValue backgroundMode = BackgroundModeValue::Opaque;
    Point position;
    Point origin;               // device pixel of logical (0, 0)
    std::optional<Rect> clip;   // device pixels; the surface bounds always apply as well
};

// Variant order matches ObjectKind values.
using ObjectData = std::variant<std::monostate, PenData, BrushData, std::shared_ptr<FontFace>,
                                std::shared_ptr<BitmapData>, DcData>;

Handle AddObject(ObjectData data, bool stock = false);
ObjectData* FindObject(Handle h);
bool IsStockObject(Handle h);
bool RemoveObject(Handle h);

template <class T>
T* Find(Handle h) {
    ObjectData* data = FindObject(h);
    return data ? std::get_if<T>(data) : nullptr;
}

// The stock objects' records (created on first use).
const PenData& StockPenData(Stock which);
const BrushData& StockBrushData(Stock which);

}  // namespace gfx::detail
