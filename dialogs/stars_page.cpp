/*
 * Builds the Stars page of the Display Options sheet: a SmartStar box, a magnitude list with the
 * star count it gives, and Starchart and colour boxes. SwitchPage exchanges the three boxes with
 * its members, while this page adds the list index and applies the enabling rules. Those rules run
 * on opening and again at every paint, reading the settings' flags. SmartStar and Starchart clicks
 * flip their flags in the settings at once, so the rules and the count text follow them before OK.
 */
#include <array>
#include <cstdio>

#include "dialogs/options_pages.h"
#include "engine/star_catalogue.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "resources/handheld/options_sheet_texts.h"
#include "resources/handheld/resource_ids.h"

namespace {

constexpr int kStarsPageWidthDu = 161;
constexpr int kStarsColumnXDu = 22;
constexpr int kFallbackMagnitudeIndex = 2;  // "3rd magnitude"

constexpr SwitchBox kSmartStarBox{kStarsSmartStar, DisplayFlag::smartStar, kTextSmartStar};
constexpr std::array<SwitchBox, 2> kLowerBoxes = {{
    {kStarsStarchart, DisplayFlag::starchart, kTextStarchart},
    {kStarsColour, DisplayFlag::colourStars, kTextColourStars},
}};
// The three boxes go to SwitchPage as one list, although the layout splits them around the
// magnitude list.
constexpr std::array<SwitchBox, 3> kStarsBoxes = {kSmartStarBox, kLowerBoxes[0], kLowerBoxes[1]};

ui::DialogTemplate StarsTemplate() {
    DialogTemplateBuilder page = PageTemplate(kDialogOptionsStars, kOptionsStarsCaption, kStarsPageWidthDu);
    // With kFirstRowDu 29 and one row, y comes back as 41. The label then sits at 43 and the list
    // at 53, the second label at 68 and the lower boxes from 81; after two rows the count text
    // sits at 109.
    int y = AddCheckBoxColumn(page, std::span(&kSmartStarBox, 1), kStarsColumnXDu, kFirstRowDu);
    page.Label(kTextShowStarsWhichAre, {kStarsColumnXDu, y + 2, 117, 8});
    page.DropDownList(kStarsMagnitude, {kStarsColumnXDu, y + 12, 80, 12});
    page.Label(kTextAndBrighter, {kStarsColumnXDu, y + 27, 117, 8});
    y = AddCheckBoxColumn(page, kLowerBoxes, kStarsColumnXDu, y + 40);
    page.Text(kStarsCount, "", {kStarsColumnXDu, y + 4, 117, 18});
    return page.Template();
}

bool IsMagnitudeIndex(int index) { return index >= 0 && index < kStarCountChoices; }

}  // namespace

CDialogPage3::CDialogPage3(Settings& settings)
    : SwitchPage(StarsTemplate(), kStarsBoxes, settings), magnitudeIndex_(settings.starCountSetting) {}

bool CDialogPage3::OnInitDialog() {
    // An index outside the choices falls back to the third choice, which is also written into the
    // settings.
    if (!IsMagnitudeIndex(settings_.starCountSetting)) settings_.starCountSetting = kFallbackMagnitudeIndex;
    magnitudeIndex_ = settings_.starCountSetting;
    auto* list = ItemAs<ui::DropDownList>(kStarsMagnitude);
    for (const char* choice : kMagnitudeChoices) list->AddString(choice);
    const bool result = SwitchPage::OnInitDialog();
    ApplyEnablingRules();
    ShowStarCount();
    return result;
}

void CDialogPage3::DoDataExchange(ui::DataExchange& dx) {
    SwitchPage::DoDataExchange(dx);
    dx.ListIndex(kStarsMagnitude, magnitudeIndex_);
}

// Again at every paint, so that the page follows "Display Stars" of the General page.
void CDialogPage3::OnPaint(gfx::Handle dc) {
    ApplyEnablingRules();
    SwitchPage::OnPaint(dc);
}

void CDialogPage3::ApplyEnablingRules() {
    const bool starsShown = settings_.displayFlags[DisplayFlag::starsPageEnabled] != 0;
    const bool smartStar = settings_.displayFlags[DisplayFlag::smartStar] != 0;
    // The magnitude list needs stars shown and SmartStar off; the boxes need only stars shown.
    EnableItem(kStarsMagnitude, starsShown && !smartStar);
    for (const SwitchBox& box : kStarsBoxes) EnableItem(box.controlId, starsShown);
}

void CDialogPage3::ShowStarCount() {
    if (settings_.displayFlags[DisplayFlag::smartStar] != 0) {
        SetItemText(kStarsCount, kTextFixedStarCount);
        return;
    }
    const int selection = ItemAs<ui::DropDownList>(kStarsMagnitude)->Selection();
    char text[64];
    // Selection 0 is level 1, and the printed count is StarCountForLevel plus one. In the tests,
    // index 0 reads 48 and index 6 reads 9096.
    std::snprintf(text, sizeof text, kFormatStarCount, StarCountForLevel(selection + 1) + 1);
    SetItemText(kStarsCount, text);
}

bool CDialogPage3::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kStarsSmartStar && code == ui::notify::kClicked) {
        uint8_t& smartStar = settings_.displayFlags[DisplayFlag::smartStar];
        // The flag flips in the settings at once, so the paint-time rules and the count text see
        // it before the sheet is accepted.
        smartStar = smartStar != 0 ? 0 : 1;
        EnableItem(kStarsMagnitude, smartStar == 0);
        ShowStarCount();
        return true;
    }
    if (id == kStarsStarchart && code == ui::notify::kClicked) {
        uint8_t& starchart = settings_.displayFlags[DisplayFlag::starchart];
        // Starchart is flipped in the settings at once as well, like SmartStar.
        starchart = starchart != 0 ? 0 : 1;
        return true;
    }
    if (id == kStarsMagnitude && code == ui::notify::kSelectionChange) {
        ShowStarCount();
        return true;
    }
    return SwitchPage::OnCommand(id, code, source);
}
