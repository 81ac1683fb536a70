/*
 * Builds ui::ControlTemplate values for dialogs. MakeControl fills each field from its arguments,
 * and the label, check box and banner helpers call it with fixed kinds, identifiers, styles and
 * sizes.
 */
#include "dialogs/control_templates.h"

#include "resources/handheld/resource_ids.h"

namespace {
// Every check box takes this fixed size in dialog units, placed at the caller's x and y.
constexpr int kCheckBoxWidthDu = 117;
constexpr int kCheckBoxHeightDu = 10;
}  // namespace

ui::ControlTemplate MakeControl(ui::ControlKind kind, int id, std::string text, ui::DuRect rect, uint32_t style) {
    ui::ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.text = std::move(text);
    control.rect = rect;
    control.style = style;
    return control;
}

ui::ControlTemplate MakeLabel(std::string text, ui::DuRect rect, uint32_t extraStyle) {
    // Every label gets ui::kStaticId, is visible, and adds any extra style bits.
    return MakeControl(ui::ControlKind::Static, ui::kStaticId, std::move(text), rect, ui::kStyleVisible | extraStyle);
}

ui::ControlTemplate MakeCheckBox(int id, std::string text, int x, int y) {
    return MakeControl(ui::ControlKind::CheckBox, id, std::move(text), {x, y, kCheckBoxWidthDu, kCheckBoxHeightDu},
                       ui::kDefaultControlStyle | ui::kButtonTextLeft);
}

ui::ControlTemplate MakeBanner() {
    ui::ControlTemplate banner = MakeControl(ui::ControlKind::Picture, ui::kStaticId, "", kBannerRect, ui::kStyleVisible);
    // MakeControl does not set bitmapId, so the banner's image is assigned afterwards.
    banner.bitmapId = kBitmapBanner;
    return banner;
}
