/*
 * Creates Tahoma font objects and reports the metrics of a DC's selected font, both through
 * FontFace. The face name is ignored. The weight only chooses between the regular file and the
 * bold file.
 */
#include "platform/gfx/font.h"

#include "platform/gfx/font_face.h"
#include "platform/gfx/object_table.h"

namespace gfx {

using namespace detail;

namespace {
constexpr int kBoldFromWeight = 600;
}

Handle CreateFont(int heightPx, int weight, std::string_view /*faceName*/) {
    auto face = FontFace::Open(heightPx, weight >= kBoldFromWeight);
    if (!face) return kNoHandle;
    // Stored as a shared_ptr<FontFace>, which is the kind that Select recognises as a font.
    return AddObject(std::move(face));
}

std::optional<FontMetrics> GetFontMetrics(Handle dc) {
    DcData* d = Find<DcData>(dc);
    // Also nullopt when the DC's font face is null, for example if the default face failed to
    // open.
    if (!d || !d->fontFace) return std::nullopt;
    const FaceMetrics& m = d->fontFace->Metrics();
    return FontMetrics{m.height, m.ascent, m.descent, m.averageCharWidth, m.maxCharWidth};
}

}  // namespace gfx
