#pragma once
// The Display Options sheet: the four pages over copies of the display switches,
// the magnitude limit and the colour mode.
#include "dialogs/options_pages.h"

namespace ui {
class Window;
}

// Asks the extension library what it offers.
ExtensionOffers ExtensionOffersFromLibrary();

// The sheet and its pages, in tab order.
class CPropertyControl : public ui::PropertySheet {
public:
    CPropertyControl(ui::Window* owner, Settings& settings, const ExtensionOffers& offers);
    ~CPropertyControl() override;

    // Every page's members back to the settings: the switches, the magnitude limit;
    // SmartStar is cleared whatever its box says.
    void StoreAccepted(Settings& settings) const;

protected:
    void OnPaint(gfx::Handle dc) override;

private:
    CDialogPage1 general_;
    CDialogPage2 mode_;
    CDialogPage3 stars_;
    CDialogPage4 extras_;
};

struct DisplayOptionsOutcome {
    bool accepted = false;
    // The colour mode or the inversion differ from before: the palette must be rebuilt.
    bool paletteChanged = false;
};

// Runs the sheet modally over the settings. While it is open the colour mode,
// starsPageEnabled, smartStar and starchart change at once. Accepted, the pages'
// choices are stored; cancelled, only the colour mode is put back. Recomputing
// and presenting the view is the caller's part.
DisplayOptionsOutcome RunDisplayOptionsSheet(ui::Window* owner, Settings& settings, const ExtensionOffers& offers);
