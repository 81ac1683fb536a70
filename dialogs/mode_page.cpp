#include <array>

#include "dialogs/control_templates.h"
#include "dialogs/options_pages.h"
#include "resources/handheld/options_sheet_texts.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/palette.h"

namespace {

constexpr int kColumnXDu = 21;
constexpr int kRadioWidthDu = 130;
constexpr int kRadioHeightDu = 10;

constexpr std::array<SwitchBox, 4> kModeBoxes = {{
    {kModePictures, DisplayFlag::showPictures, kTextDisplayPictures},
    {kModeInvert, DisplayFlag::invertColours, kTextInvertColours},
    {kModeSmallFont, DisplayFlag::smallFont, kTextSmallFont},
    {kModeExternal, DisplayFlag::externalObjects, kTextExternalObjects},
}};

struct ModeRadio {
    int controlId;
    ColourMode mode;
    const char* text;
};
// Top to bottom, as the page shows them.
constexpr std::array<ModeRadio, 3> kModeRadios = {{
    {kModeStandardRadio, kStandardMode, kTextModeStandard},
    {kModeRedRadio, kRedMode, kTextModeRed},
    {kModeColourRadio, kColourDisplayMode, kTextModeColour},
}};

ui::DialogTemplate ModeTemplate() {
    ui::DialogTemplate page = PageTemplate(kDialogOptionsMode, kOptionsModeCaption);
    int y = kFirstRowDu;
    for (const ModeRadio& radio : kModeRadios) {
        uint32_t style = ui::kDefaultControlStyle;
        if (radio.controlId == kModeRadios.front().controlId) style |= ui::kStyleGroup;
        page.controls.push_back(MakeControl(ui::ControlKind::RadioButton, radio.controlId, radio.text,
                                            {kColumnXDu, y, kRadioWidthDu, kRadioHeightDu}, style));
        y += kCheckBoxRowDu;
    }
    // One row left free between the radio buttons and the check boxes, which start a group of their own.
    const std::size_t firstBox = page.controls.size();
    AddCheckBoxColumn(page, kModeBoxes, kColumnXDu, y + kCheckBoxRowDu);
    page.controls[firstBox].style |= ui::kStyleGroup;
    return page;
}

}  // namespace

CDialogPage2::CDialogPage2(Settings& settings, const ExtensionOffers& offers)
    : SwitchPage(ModeTemplate(), kModeBoxes, settings), offers_(offers) {}

bool CDialogPage2::OnInitDialog() {
    const bool result = SwitchPage::OnInitDialog();
    EnableItem(kModePictures, offers_.messierPictures);
    EnableItem(kModeExternal, offers_.externalObjects);

    const bool colourCapable = settings_.displayFlags[DisplayFlag::colourCapable] != 0;
    EnableItem(kModeColourRadio, colourCapable);
    EnableItem(kModeRedRadio, colourCapable);
    if (!colourCapable && ColourModeIndex(settings_) != kStandardMode) settings_.colourMode = kStandardMode;
    const int shown = ColourModeIndex(settings_);
    for (const ModeRadio& radio : kModeRadios) CheckItem(radio.controlId, radio.mode == shown);
    return result;
}

bool CDialogPage2::OnCommand(int id, int code, ui::WindowHandle source) {
    if (code == ui::notify::kClicked) {
        for (const ModeRadio& radio : kModeRadios) {
            if (radio.controlId != id) continue;
            settings_.colourMode = static_cast<int16_t>(radio.mode);
            return true;
        }
    }
    return SwitchPage::OnCommand(id, code, source);
}
