#include "dialogs/switch_page.h"

#include "dialogs/control_templates.h"
#include "platform/ui/data_exchange.h"

ui::DialogTemplate PageTemplate(int id, const char* caption, int widthDu) {
    ui::DialogTemplate page{id, caption, widthDu, kPageHeightDu, {}};
    page.controls.push_back(MakeBanner());
    return page;
}

int AddCheckBoxColumn(ui::DialogTemplate& dialogTemplate, std::span<const SwitchBox> boxes, int x, int y) {
    for (const SwitchBox& box : boxes) {
        dialogTemplate.controls.push_back(MakeCheckBox(box.controlId, box.text, x, y));
        y += kCheckBoxRowDu;
    }
    return y;
}

SwitchPage::SwitchPage(ui::DialogTemplate dialogTemplate, std::span<const SwitchBox> boxes, Settings& settings)
    : ui::PropertyPage(std::move(dialogTemplate)), settings_(settings), boxes_(boxes.begin(), boxes.end()) {
    for (const SwitchBox& box : boxes_) members_.push_back(settings.displayFlags[box.flag] != 0 ? 1 : 0);
}

int SwitchPage::Member(int controlId) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].controlId == controlId) return members_[i];
    return 0;
}

void SwitchPage::StoreMembers(Settings& settings) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        settings.displayFlags[boxes_[i].flag] = static_cast<uint8_t>(members_[i] != 0 ? 1 : 0);
}

void SwitchPage::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) dx.Check(boxes_[i].controlId, members_[i]);
}
