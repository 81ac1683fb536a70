#pragma once
// One control of a dialog template, as the program's dialog resources list them.
#include <string>

#include "platform/ui/dialog_template.h"

inline ui::ControlTemplate DialogControl(ui::ControlKind kind, int id, std::string text, ui::DuRect rect,
                                         uint32_t style = ui::kDefaultControlStyle, int bitmapId = 0) {
    ui::ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.text = std::move(text);
    control.rect = rect;
    control.style = style;
    control.bitmapId = bitmapId;
    return control;
}
