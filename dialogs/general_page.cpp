#include <array>

#include "dialogs/options_pages.h"
#include "dialogs/shell_requests.h"
#include "resources/handheld/options_sheet_strings.h"
#include "resources/handheld/resource_ids.h"

namespace {

constexpr int kColumnXDu = 21;

constexpr std::array<SwitchBox, 10> kGeneralBoxes = {{
    {kIdcGeneralStars, DisplayFlag::showStars, kTextDisplayStars},
    {kIdcGeneralMessier, DisplayFlag::showMessier, kTextDisplayMessier},
    {kIdcGeneralPlanets, DisplayFlag::showPlanets, kTextDisplayPlanets},
    {kIdcGeneralSolidHorizon, DisplayFlag::solidHorizon, kTextSolidHorizon},
    {kIdcGeneralHideBelowHorizon, DisplayFlag::hideBelowHorizon, kTextHideBelowHorizon},
    {kIdcGeneralTrees, DisplayFlag::showTrees, kTextDisplayTrees},
    {kIdcGeneralSunMoon, DisplayFlag::showSunMoon, kTextDisplaySunMoon},
    {kIdcGeneralSunMoonToScale, DisplayFlag::sunMoonToScale, kTextSunMoonToScale},
    {kIdcGeneralRealisticMoon, DisplayFlag::realisticMoon, kTextRealisticMoon},
    {kIdcGeneralMilkyWay, DisplayFlag::showMilkyWay, kTextMilkyWay},
}};

ui::DialogTemplate GeneralTemplate() {
    ui::DialogTemplate page = PageTemplate(kDialogOptionsGeneral, kOptionsGeneralCaption);
    AddCheckBoxColumn(page, kGeneralBoxes, kColumnXDu, kFirstRowDu);
    return page;
}

}  // namespace

CDialogPage1::CDialogPage1(Settings& settings) : SwitchPage(GeneralTemplate(), kGeneralBoxes, settings) {}

bool CDialogPage1::OnInitDialog() {
    ShowTaskbarFor(*this, InputPanelButton::Shown);
    sunMoonOn_ = settings_.displayFlags[DisplayFlag::showSunMoon] != 0;
    solidHorizonOn_ = settings_.displayFlags[DisplayFlag::solidHorizon] != 0;
    const bool result = SwitchPage::OnInitDialog();
    ApplySunMoonRule();
    ApplyHorizonRule();
    return result;
}

void CDialogPage1::ApplySunMoonRule() {
    EnableItem(kIdcGeneralSunMoonToScale, sunMoonOn_);
    // The photographic Moon needs bitmap stretching, which some devices lack.
    EnableItem(kIdcGeneralRealisticMoon, sunMoonOn_ && settings_.displayFlags[DisplayFlag::noStretchBlt] == 0);
}

void CDialogPage1::ApplyHorizonRule() {
    // A solid horizon hides what is below it anyway, and trees stand only on one.
    EnableItem(kIdcGeneralHideBelowHorizon, !solidHorizonOn_);
    EnableItem(kIdcGeneralTrees, solidHorizonOn_);
}

bool CDialogPage1::OnCommand(int id, int code, ui::WindowHandle source) {
    if (code == ui::notify::kClicked) {
        switch (id) {
            case kIdcGeneralStars: {
                uint8_t& enabled = settings_.displayFlags[DisplayFlag::starsPageEnabled];
                enabled = enabled != 0 ? 0 : 1;
                return true;
            }
            case kIdcGeneralSolidHorizon:
                solidHorizonOn_ = !solidHorizonOn_;
                ApplyHorizonRule();
                return true;
            case kIdcGeneralSunMoon:
                sunMoonOn_ = !sunMoonOn_;
                ApplySunMoonRule();
                return true;
            default:
                break;
        }
    }
    return SwitchPage::OnCommand(id, code, source);
}
