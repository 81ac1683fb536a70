#pragma once
// Building blocks of the dialog templates of this folder, in dialog units.
#include <string>

#include "platform/ui/dialog_template.h"

// The banner across the top of a dialog (bitmap 183 at 0,0).
inline constexpr ui::DuRect kBannerRect{0, 0, 160, 26};

ui::ControlTemplate MakeControl(ui::ControlKind kind, int id, std::string text, ui::DuRect rect,
                                uint32_t style = ui::kDefaultControlStyle);

// A label the program never addresses.
ui::ControlTemplate MakeLabel(std::string text, ui::DuRect rect, uint32_t extraStyle = 0);

// An automatic check box, its text left of the box, 117 by 10 units with its top-left at (x, y).
ui::ControlTemplate MakeCheckBox(int id, std::string text, int x, int y);

ui::ControlTemplate MakeBanner();
