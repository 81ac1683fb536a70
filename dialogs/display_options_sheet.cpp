/*
 * Runs the Display Options property sheet: four pages built over the same Settings are added in
 * tab order, the sheet runs modally, and on OK StoreAccepted copies each page's members back.
 * RunDisplayOptionsSheet snapshots the inversion flag and the colour mode first, so it can report
 * whether the palette must be rebuilt and restore the mode on cancel. While painting, the sheet
 * also fills a small mark in the corner of the input panel window when one exists.
 */
#include "dialogs/display_options_sheet.h"

#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/options_sheet_texts.h"

namespace {
// The input panel window, and the mark the sheet leaves in its corner.
constexpr const char* kInputPanelClass = "SipWndClass";
constexpr gfx::Rect kInputPanelMark{1, 1, 21, 21};
constexpr gfx::Colour kInputPanelMarkColour = gfx::Rgb(255, 255, 0);
}  // namespace

// Queries the library on each call; nothing is cached between sheets.
ExtensionOffers ExtensionOffersFromLibrary() { return {NxMessierAvailable(), NxExternalAvailable()}; }

CPropertyControl::CPropertyControl(ui::Window* owner, Settings& settings, const ExtensionOffers& offers)
    : ui::PropertySheet(kOptionsSheetCaption, owner),
      general_(settings),
      mode_(settings, offers),
      stars_(settings),
      extras_(settings) {
    AddPage(&general_);
    AddPage(&mode_);
    AddPage(&stars_);
    AddPage(&extras_);
}

// The pages leave with the sheet's window, before they themselves are destroyed.
CPropertyControl::~CPropertyControl() { Destroy(); }

void CPropertyControl::StoreAccepted(Settings& settings) const {
    general_.StoreMembers(settings);
    mode_.StoreMembers(settings);
    stars_.StoreMembers(settings);
    extras_.StoreMembers(settings);
    // Cleared after the pages have stored, so no page's box can leave SmartStar set.
    settings.displayFlags[DisplayFlag::smartStar] = 0;
    // The magnitude limit is stored as the stars page's selected index.
    settings.starCountSetting = stars_.MagnitudeIndex();
}

void CPropertyControl::OnPaint(gfx::Handle dc) {
    ui::PropertySheet::OnPaint(dc);
    // Found by window class alone; with no input panel the sheet paints nothing extra.
    ui::Window* panel = System().FindTopLevelByClass(kInputPanelClass, "");
    if (panel == nullptr) return;
    const gfx::Handle panelDc = panel->GetDc();
    // The brush is deleted and the panel's DC released on every paint, so repeated paints hold no
    // drawing objects.
    const gfx::Handle brush = gfx::CreateBrush(kInputPanelMarkColour);
    gfx::FillRect(panelDc, kInputPanelMark, brush);
    gfx::DeleteObject(brush);
    panel->ReleaseDc(panelDc);
}

DisplayOptionsOutcome RunDisplayOptionsSheet(ui::Window* owner, Settings& settings, const ExtensionOffers& offers) {
    CPropertyControl sheet(owner, settings, offers);
    DisplayFlags& flags = settings.displayFlags;
    // starsPageEnabled starts as a copy of showStars; the general page then toggles it in settings
    // directly.
    flags[DisplayFlag::starsPageEnabled] = flags[DisplayFlag::showStars];
    const uint8_t invertBefore = flags[DisplayFlag::invertColours];
    const int16_t modeBefore = settings.colourMode;

    // Only the colour mode is restored on cancel; flags the pages changed while open stay as they
    // are.
    if (sheet.DoModal() != ui::kIdOk) {
        settings.colourMode = modeBefore;
        return {};
    }
    sheet.StoreAccepted(settings);
    // For example, inversion unchanged but mode 0 before and 2 after gives accepted true and
    // paletteChanged true.
    return {true, flags[DisplayFlag::invertColours] != invertBefore || settings.colourMode != modeBefore};
}
