/*
 * Builds the Mode page of the display options sheet and keeps its colour-mode radio buttons in
 * step with settings_.colourMode. ModeTemplate lays out three radio buttons and then, one row
 * lower, the check-box column that SwitchPage handles through kModeBoxes. OnInitDialog enables
 * items from the extension offers and from the colour capability flag. OnCommand writes a clicked
 * radio's mode straight into the settings and passes every other command on to SwitchPage.
 */
#include <array>

#include "dialogs/options_pages.h"
#include "resources/handheld/options_sheet_texts.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/palette.h"

namespace {

constexpr int kModeColumnXDu = 21;
constexpr int kRadioWidthDu = 130;
constexpr int kRadioHeightDu = 10;

constexpr std::array<SwitchBox, 4> kModeBoxes = {{
    // The check boxes start a group of their own, after the radio buttons'.
    {kModePictures, DisplayFlag::showPictures, kTextDisplayPictures, ui::kStyleGroup},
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
    DialogTemplateBuilder page = PageTemplate(kDialogOptionsMode, kOptionsModeCaption);
    int y = kFirstRowDu;
    for (const ModeRadio& radio : kModeRadios) {
        // Only the first radio starts a group, so the three buttons form one group of their own.
        const uint32_t group = radio.controlId == kModeRadios.front().controlId ? ui::kStyleGroup : 0;
        page.RadioButton(radio.controlId, radio.text, {kModeColumnXDu, y, kRadioWidthDu, kRadioHeightDu}, group);
        // Each radio takes one check-box row, so after the loop y is kFirstRowDu plus three rows.
        y += kCheckBoxRowDu;
    }
    // One row left free between the radio buttons and the check boxes.
    AddCheckBoxColumn(page, kModeBoxes, kModeColumnXDu, y + kCheckBoxRowDu);
    return page.Template();
}

}  // namespace

CDialogPage2::CDialogPage2(Settings& settings, const ExtensionOffers& offers)
    : SwitchPage(ModeTemplate(), kModeBoxes, settings), offers_(offers) {}

bool CDialogPage2::OnInitDialog() {
    // The base initialisation runs first; its result is returned after the enabling below.
    const bool result = SwitchPage::OnInitDialog();
    EnableItem(kModePictures, offers_.messierPictures);
    EnableItem(kModeExternal, offers_.externalObjects);

    const bool colourCapable = settings_.displayFlags[DisplayFlag::colourCapable] != 0;
    EnableItem(kModeColourRadio, colourCapable);
    EnableItem(kModeRedRadio, colourCapable);
    // Without colour capability the standard mode is forced into the settings, so the radio
    // checked below is never one of the disabled ones.
    if (!colourCapable && ColourModeIndex(settings_) != kStandardMode) settings_.colourMode = kStandardMode;
    const int shown = ColourModeIndex(settings_);
    // Exactly one radio is checked: the one whose mode equals the shown index.
    for (const ModeRadio& radio : kModeRadios) CheckItem(radio.controlId, radio.mode == shown);
    return result;
}

bool CDialogPage2::OnCommand(int id, int code, ui::WindowHandle source) {
    // A click on one of the three radios stores its mode and ends here. Any other control or
    // notification, including the check boxes, goes to SwitchPage.
    if (code == ui::notify::kClicked) {
        for (const ModeRadio& radio : kModeRadios) {
            if (radio.controlId != id) continue;
            settings_.colourMode = static_cast<int16_t>(radio.mode);
            return true;
        }
    }
    return SwitchPage::OnCommand(id, code, source);
}
