#pragma once
#include <cstdint>
#include <string_view>

#include "platform/ui/dialog_template.h"

// Builds a dialog template control by control, in dialog units, the way a
// resource script lists them.
class DialogTemplateBuilder {
public:
    DialogTemplateBuilder(int dialogId, std::string_view caption, int widthDu, int heightDu);

    // The title banner (bitmap 183) across the top, 160 by 26 units.
    DialogTemplateBuilder& Banner();
    DialogTemplateBuilder& Label(std::string_view text, ui::DuRect rect, uint32_t extraStyle = 0);
    DialogTemplateBuilder& Edit(int id, ui::DuRect rect, uint32_t extraStyle = 0);
    // Up-down arrows for the control added just before.
    DialogTemplateBuilder& Spin(int id, ui::DuRect rect);
    DialogTemplateBuilder& DropDownList(int id, ui::DuRect rect);
    DialogTemplateBuilder& ListBox(int id, ui::DuRect rect);
    DialogTemplateBuilder& PushButton(int id, std::string_view text, ui::DuRect rect, uint32_t extraStyle = 0);
    DialogTemplateBuilder& CheckBox(int id, std::string_view text, ui::DuRect rect, uint32_t extraStyle = 0);
    DialogTemplateBuilder& RadioButton(int id, std::string_view text, ui::DuRect rect, uint32_t extraStyle = 0);
    // Static text the program addresses by its id.
    DialogTemplateBuilder& Text(int id, std::string_view text, ui::DuRect rect, uint32_t extraStyle = 0);

    const ui::DialogTemplate& Template() const { return template_; }

private:
    DialogTemplateBuilder& Add(ui::ControlKind kind, int id, std::string_view text, ui::DuRect rect, uint32_t style);

    ui::DialogTemplate template_;
};
