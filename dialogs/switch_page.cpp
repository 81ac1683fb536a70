/*
 * Provides the layout helpers for Display Options pages and SwitchPage. SwitchPage holds one
 * 0-or-1 member per SwitchBox, loads it from the display flags on construction, exchanges it with
 * the check box and writes it back through StoreMembers.
 */
#include "dialogs/switch_page.h"

#include "platform/ui/data_exchange.h"

namespace {
constexpr int kCheckBoxWidthDu = 117;
constexpr int kCheckBoxHeightDu = 10;
}  // namespace

DialogTemplateBuilder PageTemplate(int id, const char* caption, int widthDu) {
    DialogTemplateBuilder page(id, caption, widthDu, kPageHeightDu);
    page.Banner();
    return page;
}

int AddCheckBoxColumn(DialogTemplateBuilder& page, std::span<const SwitchBox> boxes, int x, int y) {
    for (const SwitchBox& box : boxes) {
        // Every box puts its text left of the box, and extraStyle adds to that style.
        page.CheckBox(box.controlId, box.text, {x, y, kCheckBoxWidthDu, kCheckBoxHeightDu},
                      ui::kButtonTextLeft | box.extraStyle);
        y += kCheckBoxRowDu;
    }
    return y;
}

SwitchPage::SwitchPage(ui::DialogTemplate dialogTemplate, std::span<const SwitchBox> boxes, Settings& settings)
    : ui::PropertyPage(std::move(dialogTemplate)), settings_(settings), boxes_(boxes.begin(), boxes.end()) {
    // members_ stays index-aligned with boxes_; StoreMembers and DoDataExchange pair them by
    // position.
    for (const SwitchBox& box : boxes_) members_.push_back(settings.displayFlags[box.flag] != 0 ? 1 : 0);
}

void SwitchPage::StoreMembers(Settings& settings) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        settings.displayFlags[boxes_[i].flag] = static_cast<uint8_t>(members_[i] != 0 ? 1 : 0);
}

void SwitchPage::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) dx.Check(boxes_[i].controlId, members_[i]);
}
