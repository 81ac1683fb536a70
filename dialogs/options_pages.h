#pragma once
// The four pages of the Display Options sheet, in tab order.
#include "dialogs/switch_page.h"

// What the extension library offers, asked when the sheet is built.
struct ExtensionOffers {
    bool messierPictures = false;  // NxMessierAvailable
    bool externalObjects = false;  // NxExternalAvailable
};

// General: stars, planets, horizon, Sun and Moon, Milky Way. "Display Stars" is
// followed live by starsPageEnabled, which the Stars page reads.
class CDialogPage1 : public SwitchPage {
public:
    explicit CDialogPage1(Settings& settings);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;

private:
    void ApplySunMoonRule();
    void ApplyHorizonRule();
    bool sunMoonOn_ = false;
    bool solidHorizonOn_ = false;
};

// Mode: the colour mode (changed live, put back on Cancel by the sheet's caller),
// inversion, font size and the extension library's extras.
class CDialogPage2 : public SwitchPage {
public:
    CDialogPage2(Settings& settings, const ExtensionOffers& offers);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;

private:
    ExtensionOffers offers_;
};

// Stars: SmartStar and Starchart (both toggled live), star colours and the
// magnitude limit with the number of stars it shows.
class CDialogPage3 : public SwitchPage {
public:
    explicit CDialogPage3(Settings& settings);
    int MagnitudeIndex() const { return magnitudeIndex_; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnPaint(gfx::Handle dc) override;

private:
    void ApplyEnablingRules();
    void ShowStarCount();
    int magnitudeIndex_ = 0;
};

// Extras: labels, overlays, grid, gauge and cursor.
class CDialogPage4 : public SwitchPage {
public:
    explicit CDialogPage4(Settings& settings);
};
