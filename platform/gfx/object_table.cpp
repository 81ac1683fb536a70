#include "platform/gfx/object_table.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/gfx/font_face.h"


namespace gfx::detail {
namespace {

// Handle layout: bit 31 clear, bits 28-30 kind, bits 20-27 reuse counter, bits 0-19 slot.
constexpr int kKindShift = 28;
constexpr int kGenerationShift = 20;
constexpr uint32_t kGenerationMask = 0xFF;
constexpr uint32_t kSlotMask = 0xFFFFF;
constexpr size_t kMaxSlots = kSlotMask + 1;

struct Slot {
    ObjectData data;
    uint32_t generation = 0;
    bool stock = false;
};

struct Table {
    // Each record has its own allocation, so a record found by handle stays in
    // place while further objects (stock ones on first use) are added; finding one
    // is a plain index, which every drawing call does for its device context.
    std::vector<std::unique_ptr<Slot>> slots;
    // Freed slots are reused oldest first, so a stale handle meets the same slot
    // again only after many other objects have come and gone.
    std::deque<uint32_t> freeSlots;
};

// Never destroyed: the objects live as long as the process, and a program ending has no need to
// close every font face and free every bitmap first (nor can a late destructor meet a dead table).
Table& TheTable() {
    static Table* const table = new Table;
    return *table;
}

Handle Encode(uint32_t slot, uint32_t generation, size_t kind) {
    return static_cast<Handle>((static_cast<uint32_t>(kind) << kKindShift) |
                               ((generation & kGenerationMask) << kGenerationShift) | slot);
}

Slot* Resolve(Handle h) {
    if (h <= 0) return nullptr;
    uint32_t bits = static_cast<uint32_t>(h);
    uint32_t slot = bits & kSlotMask;
    uint32_t generation = (bits >> kGenerationShift) & kGenerationMask;
    size_t kind = bits >> kKindShift;
    Table& t = TheTable();
    if (slot >= t.slots.size()) return nullptr;
    Slot& s = *t.slots[slot];
    if (s.generation != generation || s.data.index() != kind || kind == 0) return nullptr;
    return &s;
}

}  // namespace

Handle AddObject(ObjectData data, bool stock) {
    if (data.index() == 0) return kNoHandle;
    Table& t = TheTable();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.front();
        t.freeSlots.pop_front();
    } else {
        if (t.slots.size() >= kMaxSlots) return kNoHandle;
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(std::make_unique<Slot>());
    }
    Slot& s = *t.slots[slot];
    size_t kind = data.index();
    s.data = std::move(data);
    s.stock = stock;
    return Encode(slot, s.generation, kind);
}

ObjectData* FindObject(Handle h) {
    Slot* s = Resolve(h);
    return s ? &s->data : nullptr;
}

bool IsStockObject(Handle h) {
    Slot* s = Resolve(h);
    return s && s->stock;
}

bool RemoveObject(Handle h) {
    Slot* s = Resolve(h);
    if (!s || s->stock) return false;
    s->data = std::monostate{};
    s->generation = (s->generation + 1) & kGenerationMask;
    TheTable().freeSlots.push_back(static_cast<uint32_t>(h) & kSlotMask);
    return true;
}

const PenData& StockPenData(Stock which) {
    static const PenData black{kBlack, 1, false};
    static const PenData white{kWhite, 1, false};
    static const PenData none{kBlack, 1, true};
    switch (which) {
        case Stock::WhitePen: return white;
        case Stock::NullPen: return none;
        default: return black;
    }
}

const BrushData& StockBrushData(Stock which) {
    static const BrushData white{kWhite, false};
    static const BrushData black{kBlack, false};
    static const BrushData none{kBlack, true};
    switch (which) {
        case Stock::BlackBrush: return black;
        case Stock::NullBrush: return none;
        default: return white;
    }
}

}  // namespace gfx::detail

namespace gfx {

using namespace detail;

ObjectKind GetObjectKind(Handle h) {
    ObjectData* data = FindObject(h);
    return data ? static_cast<ObjectKind>(data->index()) : ObjectKind::None;
}

bool DeleteObject(Handle h) {
    ObjectKind kind = GetObjectKind(h);
    if (kind == ObjectKind::None || kind == ObjectKind::Dc) return false;
    return RemoveObject(h);
}

Handle StockObject(Stock which) {
    static const std::array<Handle, 7> handles = [] {
        std::array<Handle, 7> h{};
        h[static_cast<int>(Stock::BlackPen)] = AddObject(StockPenData(Stock::BlackPen), true);
        h[static_cast<int>(Stock::WhitePen)] = AddObject(StockPenData(Stock::WhitePen), true);
        h[static_cast<int>(Stock::NullPen)] = AddObject(StockPenData(Stock::NullPen), true);
        h[static_cast<int>(Stock::WhiteBrush)] = AddObject(StockBrushData(Stock::WhiteBrush), true);
        h[static_cast<int>(Stock::BlackBrush)] = AddObject(StockBrushData(Stock::BlackBrush), true);
        h[static_cast<int>(Stock::NullBrush)] = AddObject(StockBrushData(Stock::NullBrush), true);
        h[static_cast<int>(Stock::DefaultFont)] = AddObject(DefaultFontFace(), true);
        return h;
    }();
    return handles[static_cast<size_t>(which)];
}

}  // namespace gfx
