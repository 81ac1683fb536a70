/*
 * Defines the Extras page of the Display Options sheet as a column of ten check boxes, each bound
 * to one display flag. The one kExtrasBoxes table both lays out the column in the template and is
 * handed to SwitchPage, so the boxes shown and the flags the page works on come from a single
 * list.
 */
#include <array>

#include "dialogs/options_pages.h"
#include "resources/handheld/options_sheet_texts.h"
#include "resources/handheld/resource_ids.h"

namespace {

constexpr int kExtrasColumnXDu = 21;

// Each entry is control id, flag and text, with an optional extra style; an entry added here gets
// both its box and its flag binding.
constexpr std::array<SwitchBox, 10> kExtrasBoxes = {{
    {kExtrasLabels, DisplayFlag::showLabels, kTextObjectName},
    {kExtrasCompassPoints, DisplayFlag::showCompassPoints, kTextCompassPoints},
    {kExtrasOutlines, DisplayFlag::showOutlines, kTextOutlines},
    {kExtrasSights, DisplayFlag::showSights, kTextSights},
    {kExtrasTimeAndPosition, DisplayFlag::showTimeAndPosition, kTextTimeAndPosition},
    {kExtrasGrid, DisplayFlag::showGrid, kTextGrid},
    {kExtrasHourglass, DisplayFlag::hourglassCursor, kTextHourglass},
    {kExtrasEcliptic, DisplayFlag::showEcliptic, kTextEcliptic},
    {kExtrasGauge, DisplayFlag::showGauge, kTextGauge},
    // Shown but not offered: only a document turns the cursor pad to time and zoom.
    {kExtrasCursorPad, DisplayFlag::cursorPadTimeZoom, kTextCursorPad, ui::kStyleDisabled},
}};

ui::DialogTemplate ExtrasTemplate() {
    DialogTemplateBuilder page = PageTemplate(kDialogOptionsExtras, kOptionsExtrasCaption);
    // kFirstRowDu is the shared first-row height the general page uses as well, so both columns
    // start level.
    AddCheckBoxColumn(page, kExtrasBoxes, kExtrasColumnXDu, kFirstRowDu);
    return page.Template();
}

}  // namespace

CDialogPage4::CDialogPage4(Settings& settings) : SwitchPage(ExtrasTemplate(), kExtrasBoxes, settings) {}
