#include <array>

#include "dialogs/options_pages.h"
#include "resources/handheld/options_sheet_strings.h"
#include "resources/handheld/resource_ids.h"

namespace {

constexpr int kColumnXDu = 21;

constexpr std::array<SwitchBox, 10> kExtrasBoxes = {{
    {kIdcExtrasLabels, DisplayFlag::showLabels, kTextObjectName},
    {kIdcExtrasCompassPoints, DisplayFlag::showCompassPoints, kTextCompassPoints},
    {kIdcExtrasOutlines, DisplayFlag::showOutlines, kTextOutlines},
    {kIdcExtrasSights, DisplayFlag::showSights, kTextSights},
    {kIdcExtrasTimeAndPosition, DisplayFlag::showTimeAndPosition, kTextTimeAndPosition},
    {kIdcExtrasGrid, DisplayFlag::showGrid, kTextGrid},
    {kIdcExtrasHourglass, DisplayFlag::hourglassCursor, kTextHourglass},
    {kIdcExtrasEcliptic, DisplayFlag::showEcliptic, kTextEcliptic},
    {kIdcExtrasGauge, DisplayFlag::showGauge, kTextGauge},
    {kIdcExtrasCursorPad, DisplayFlag::cursorPadTimeZoom, kTextCursorPad},
}};

ui::DialogTemplate ExtrasTemplate() {
    ui::DialogTemplate page = PageTemplate(kDialogOptionsExtras, kOptionsExtrasCaption);
    AddCheckBoxColumn(page, kExtrasBoxes, kColumnXDu, kFirstRowDu);
    // Shown but not offered: only a document turns the cursor pad to time and zoom.
    page.controls.back().style |= ui::kStyleDisabled;
    return page;
}

}  // namespace

CDialogPage4::CDialogPage4(Settings& settings) : SwitchPage(ExtrasTemplate(), kExtrasBoxes, settings) {}
