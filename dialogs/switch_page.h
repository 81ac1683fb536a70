#pragma once
// A page of the Display Options sheet: one check box per display switch, each with
// an integer member (0 or 1) loaded from its switch when the sheet is built and
// written back only when the sheet is accepted.
#include <span>
#include <vector>

#include "dialogs/dialog_template_builder.h"
#include "platform/ui/property_sheet.h"
#include "settings/settings.h"

struct SwitchBox {
    int controlId = 0;
    DisplayFlag flag = DisplayFlag::unused16;
    const char* text = "";
    uint32_t extraStyle = 0;  // kStyleGroup, kStyleDisabled
};

// Pages are 160 by 161 dialog units with the banner across their top; check boxes
// stand in a column, rows 12 units apart.
inline constexpr int kPageWidthDu = 160;
inline constexpr int kPageHeightDu = 161;
inline constexpr int kCheckBoxRowDu = 12;
inline constexpr int kFirstRowDu = 29;

// A page with the banner and nothing else yet.
DialogTemplateBuilder PageTemplate(int id, const char* caption, int widthDu = kPageWidthDu);
// The boxes as check boxes (text left of the box, 117 by 10 units) in one column at x,
// from y down; returns the y below the last.
int AddCheckBoxColumn(DialogTemplateBuilder& page, std::span<const SwitchBox> boxes, int x, int y);

class SwitchPage : public ui::PropertyPage {
public:
    SwitchPage(ui::DialogTemplate dialogTemplate, std::span<const SwitchBox> boxes, Settings& settings);

    // Every member back to its switch.
    void StoreMembers(Settings& settings) const;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    Settings& settings_;

private:
    std::vector<SwitchBox> boxes_;
    std::vector<int> members_;
};
