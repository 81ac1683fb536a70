/*
 * Builds the General page of the Display Options sheet from ten flag-bound check boxes and keeps
 * two enabling rules between them. The page holds its own copies of the Sun-and-Moon and
 * solid-horizon switches, read from settings at init and flipped on each click, so the rules
 * follow the boxes as they are clicked rather than the stored flags. A click on Stars also flips
 * starsPageEnabled in settings at once.
 */
#include <array>

#include "dialogs/options_pages.h"
#include "dialogs/typing_shell.h"
#include "resources/handheld/options_sheet_texts.h"
#include "resources/handheld/resource_ids.h"

namespace {

constexpr int kGeneralColumnXDu = 21;

constexpr std::array<SwitchBox, 10> kGeneralBoxes = {{
    {kGeneralStars, DisplayFlag::showStars, kTextDisplayStars},
    {kGeneralMessier, DisplayFlag::showMessier, kTextDisplayMessier},
    {kGeneralPlanets, DisplayFlag::showPlanets, kTextDisplayPlanets},
    {kGeneralSolidHorizon, DisplayFlag::solidHorizon, kTextSolidHorizon},
    {kGeneralHideBelowHorizon, DisplayFlag::hideBelowHorizon, kTextHideBelowHorizon},
    {kGeneralTrees, DisplayFlag::showTrees, kTextDisplayTrees},
    {kGeneralSunMoon, DisplayFlag::showSunMoon, kTextDisplaySunMoon},
    {kGeneralSunMoonToScale, DisplayFlag::sunMoonToScale, kTextSunMoonToScale},
    {kGeneralRealisticMoon, DisplayFlag::realisticMoon, kTextRealisticMoon},
    {kGeneralMilkyWay, DisplayFlag::showMilkyWay, kTextMilkyWay},
}};

ui::DialogTemplate GeneralTemplate() {
    DialogTemplateBuilder page = PageTemplate(kDialogOptionsGeneral, kOptionsGeneralCaption);
    AddCheckBoxColumn(page, kGeneralBoxes, kGeneralColumnXDu, kFirstRowDu);
    return page.Template();
}

}  // namespace

CDialogPage1::CDialogPage1(Settings& settings) : SwitchPage(GeneralTemplate(), kGeneralBoxes, settings) {}

bool CDialogPage1::OnInitDialog() {
    ShowTaskbarAndInputPanel(*this);
    // Both copies are taken before the base init, so the rules applied right after it start from
    // the stored switches.
    sunMoonOn_ = settings_.displayFlags[DisplayFlag::showSunMoon] != 0;
    solidHorizonOn_ = settings_.displayFlags[DisplayFlag::solidHorizon] != 0;
    const bool result = SwitchPage::OnInitDialog();
    ApplySunMoonRule();
    ApplyHorizonRule();
    return result;
}

void CDialogPage1::ApplySunMoonRule() {
    EnableItem(kGeneralSunMoonToScale, sunMoonOn_);
    // The photographic Moon needs bitmap stretching, which some devices lack.
    EnableItem(kGeneralRealisticMoon, sunMoonOn_ && settings_.displayFlags[DisplayFlag::noStretchBlt] == 0);
}

void CDialogPage1::ApplyHorizonRule() {
    // A solid horizon hides what is below it anyway, and trees stand only on one.
    EnableItem(kGeneralHideBelowHorizon, !solidHorizonOn_);
    // With a solid horizon, Hide-below is greyed and Trees enabled; without one, the reverse.
    EnableItem(kGeneralTrees, solidHorizonOn_);
}

bool CDialogPage1::OnCommand(int id, int code, ui::WindowHandle source) {
    // These three clicks return without reaching SwitchPage::OnCommand; every other command, other
    // clicks included, goes to the base.
    if (code == ui::notify::kClicked) {
        switch (id) {
            case kGeneralStars: {
                uint8_t& enabled = settings_.displayFlags[DisplayFlag::starsPageEnabled];
                // Flipped in settings, not in a page copy, so the change holds while the sheet is
                // open and is not undone on cancel.
                enabled = enabled != 0 ? 0 : 1;
                return true;
            }
            case kGeneralSolidHorizon:
                solidHorizonOn_ = !solidHorizonOn_;
                ApplyHorizonRule();
                return true;
            case kGeneralSunMoon:
                sunMoonOn_ = !sunMoonOn_;
                ApplySunMoonRule();
                return true;
            default:
                break;
        }
    }
    return SwitchPage::OnCommand(id, code, source);
}
