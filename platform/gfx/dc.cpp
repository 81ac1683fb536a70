/*
 * Manages device contexts stored as DcData in the object table. Each function looks up its DC by
 * handle and returns a fixed fallback on a bad handle. Select records the handle of a chosen pen,
 * brush, font or bitmap and caches its data in the DC: pens and brushes are copied, while fonts
 * and bitmaps are shared through shared_ptr. Display settings are one process-wide value read by
 * every DC's capability query.
 */
#include "platform/gfx/dc.h"

#include "platform/gfx/font_face.h"
#include "platform/gfx/object_table.h"

namespace gfx {

using namespace detail;

namespace {

constexpr int kDefaultDisplayBitsPerPixel = 16;

struct DisplaySettings {
    int bitsPerPixel = kDefaultDisplayBitsPerPixel;
    bool canStretch = true;
};

DisplaySettings& Display() {
    static DisplaySettings settings;
    return settings;
}

DcData NewDcData() {
    DcData d;
    d.pen = StockObject(Stock::BlackPen);
    d.penData = StockPenData(Stock::BlackPen);
    d.brush = StockObject(Stock::WhiteBrush);
    d.brushData = StockBrushData(Stock::WhiteBrush);
    d.font = StockObject(Stock::DefaultFont);
    d.fontFace = DefaultFontFace();
    return d;
}

}  // namespace

Handle CreateMemoryDc() { return AddObject(NewDcData()); }

Handle CreateSurfaceDc(Handle bitmap) {
    // Take a share of the bitmap before anything else is added to the table.
    auto* found = Find<std::shared_ptr<BitmapData>>(bitmap);
    if (!found) return kNoHandle;
    // Holding this share keeps the bitmap alive for as long as the DC exists.
    std::shared_ptr<BitmapData> target = *found;
    DcData d = NewDcData();
    d.bitmap = bitmap;
    d.target = std::move(target);
    // Marks the target as fixed, so Select refuses any other bitmap for this DC.
    d.targetFixed = true;
    return AddObject(std::move(d));
}

bool DeleteDc(Handle dc) {
    // Only handles that name a DC are removed, so a pen or bitmap handle passed here is left
    // alone.
    if (!Find<DcData>(dc)) return false;
    return RemoveObject(dc);
}

Handle Select(Handle dc, Handle object) {
    DcData* d = Find<DcData>(dc);
    ObjectData* obj = FindObject(object);
    if (!d || !obj) return kNoHandle;
    Handle previous = kNoHandle;
    if (auto* pen = std::get_if<PenData>(obj)) {
        previous = d->pen;
        d->pen = object;
        // The DC keeps a copy of the pen data taken at the time it was selected.
        d->penData = *pen;
    } else if (auto* brush = std::get_if<BrushData>(obj)) {
        previous = d->brush;
        d->brush = object;
        d->brushData = *brush;
    } else if (auto* font = std::get_if<std::shared_ptr<FontFace>>(obj)) {
        previous = d->font;
        d->font = object;
        d->fontFace = *font;
    } else if (auto* bmp = std::get_if<std::shared_ptr<BitmapData>>(obj)) {
        // Refused on a surface DC with kNoHandle, leaving the bound bitmap in place.
        if (d->targetFixed) return kNoHandle;
        previous = d->bitmap;
        d->bitmap = object;
        d->target = *bmp;
    }
    // An object of any other kind, such as another DC, changes nothing and yields kNoHandle.
    return previous;
}

Handle SelectedObject(Handle dc, ObjectKind kind) {
    DcData* d = Find<DcData>(dc);
    if (!d) return kNoHandle;
    switch (kind) {
        case ObjectKind::Pen: return d->pen;
        case ObjectKind::Brush: return d->brush;
        case ObjectKind::Font: return d->font;
        case ObjectKind::Bitmap: return d->bitmap;
        default: return kNoHandle;
    }
}

Colour SetTextColour(Handle dc, Colour c) {
    DcData* d = Find<DcData>(dc);
    if (!d) return kInvalidColour;
    Colour previous = d->textColour;
    d->textColour = c;
    return previous;
}

Colour SetBackgroundColour(Handle dc, Colour c) {
    DcData* d = Find<DcData>(dc);
    if (!d) return kInvalidColour;
    Colour previous = d->backgroundColour;
    d->backgroundColour = c;
    return previous;
}

BackgroundMode SetBackgroundMode(Handle dc, BackgroundMode mode) {
    DcData* d = Find<DcData>(dc);
    if (!d) return BackgroundMode::Opaque;
    // The stored BackgroundModeValue is mapped to the public enum in both directions.
    BackgroundMode previous = d->backgroundMode == BackgroundModeValue::Opaque ? BackgroundMode::Opaque
                                                                               : BackgroundMode::Transparent;
    d->backgroundMode =
        mode == BackgroundMode::Opaque ? BackgroundModeValue::Opaque : BackgroundModeValue::Transparent;
    return previous;
}

Colour TextColour(Handle dc) {
    DcData* d = Find<DcData>(dc);
    return d ? d->textColour : kInvalidColour;
}

Colour BackgroundColour(Handle dc) {
    DcData* d = Find<DcData>(dc);
    return d ? d->backgroundColour : kInvalidColour;
}

BackgroundMode GetBackgroundMode(Handle dc) {
    DcData* d = Find<DcData>(dc);
    return d && d->backgroundMode == BackgroundModeValue::Transparent ? BackgroundMode::Transparent
                                                                      : BackgroundMode::Opaque;
}

Point SetOrigin(Handle dc, Point origin) {
    DcData* d = Find<DcData>(dc);
    if (!d) return Point{};
    Point previous = d->origin;
    d->origin = origin;
    return previous;
}

void SetClipRect(Handle dc, const Rect* deviceRect) {
    DcData* d = Find<DcData>(dc);
    if (!d) return;
    // The rectangle is stored as given; it is cut to the surface only when drawing or in
    // DeviceArea.
    if (deviceRect)
        d->clip = *deviceRect;
    else
        d->clip.reset();
}

Rect DeviceArea(Handle dc, const Rect& logical) {
    DcData* d = Find<DcData>(dc);
    if (!d || !d->target) return Rect{};
    // Applied in order: origin, then clip, then surface bounds. Example: logical (0,0)-(10,10)
    // with origin (5,5) on an 8x8 surface gives (5,5)-(8,8).
    Rect area = OffsetRect(logical, d->origin.x, d->origin.y);
    if (d->clip) area = IntersectRects(area, *d->clip);
    return IntersectRects(area, SurfaceBounds(d->target->surface));
}

Surface* DcSurface(Handle dc) {
    DcData* d = Find<DcData>(dc);
    return d && d->target ? &d->target->surface : nullptr;
}

int GetDeviceCapability(Handle dc, DeviceCapability cap) {
    DcData* d = Find<DcData>(dc);
    if (!d) return -1;
    switch (cap) {
        case DeviceCapability::BitsPerPixel: return Display().bitsPerPixel;
        case DeviceCapability::RasterCaps:
            // Block copy is always reported; the stretch bit is added only while canStretch is
            // set.
            return kRasterCanBlockCopy | (Display().canStretch ? kRasterCanStretch : 0);
        case DeviceCapability::Width: return d->target ? d->target->surface.width : 0;
        case DeviceCapability::Height: return d->target ? d->target->surface.height : 0;
    }
    // Reached only for a value outside the enumerators.
    return -1;
}

// Stored without any check; GetDeviceCapability reports the value as given.
void SetDisplayBitsPerPixel(int bits) { Display().bitsPerPixel = bits; }
void SetDisplayCanStretch(bool canStretch) { Display().canStretch = canStretch; }

}  // namespace gfx
