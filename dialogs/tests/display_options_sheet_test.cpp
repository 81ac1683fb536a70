/*
 * Runs the Display Options sheet under a scripted window system and checks what its pages show and
 * what it leaves in the settings. RunSheet installs a script of clicks, tab selections and dumps
 * ending in ok or cancel, runs the sheet, and returns its outcome with one ControlStates per dump.
 * The tests cover the enabling rules on opening and after clicks, checked states, count text,
 * which changes survive Cancel and what OK stores. They also cover when a palette change is
 * reported and the sheet's effect on the taskbar and input panel.
 */
#include "dialogs/display_options_sheet.h"

#include <functional>

#include <gtest/gtest.h>

#include "dialogs/tests/dialog_test_support.h"
#include "platform/gfx/gfx.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/palette.h"

namespace {


// Pages in tab order, as the dumps of ShowEachPage list them.
enum Page { kGeneral, kMode, kStars, kExtras };
// The first dump shows the page the sheet opens on. Each select then moves to the next tab before
// its dump, so dump n is Page n.
constexpr const char* kShowEachPage =
    "dump\nselect 12320 1\ndump\nselect 12320 2\ndump\nselect 12320 3\ndump\n";

Settings StartSettings(const std::function<void(Settings&)>& configure = {}) {
    // Defaults come first. colourCapable is then set so the colour radios can be enabled, and
    // starCountSetting 3 so the Stars page starts on its fourth choice. configure runs last and
    // may undo either.
    Settings settings;
    ApplyDefaultSettings(settings);
    settings.displayFlags[DisplayFlag::colourCapable] = 1;
    settings.starCountSetting = 3;
    if (configure) configure(settings);
    return settings;
}

struct SheetRun {
    DisplayOptionsOutcome outcome;
    std::vector<ControlStates> pages;
};

SheetRun RunSheet(Settings& settings, const std::string& script, ExtensionOffers offers = {}) {
    // The driver must exist and hold the script before the sheet starts, since the sheet runs to
    // its ok or cancel inside RunDisplayOptionsSheet; the dumps are read only after it returns.
    DialogScript driver;
    driver.Drive(script);
    SheetRun run;
    run.outcome = RunDisplayOptionsSheet(nullptr, settings, offers);
    // A failed script is reported without stopping the test, so the dumps gathered so far still
    // reach the caller.
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    run.pages = driver.Dumps();
    return run;
}

// One expected state of a control on a page.
struct Expect {
    Page page;
    int id;
    bool enabled;
};

void ExpectEnabled(const SheetRun& run, const std::vector<Expect>& expected, const std::string& name) {
    for (const Expect& e : expected) {
        // ASSERT leaves this call when a dump is missing, rather than indexing past the end of
        // pages.
        ASSERT_LT(static_cast<std::size_t>(e.page), run.pages.size()) << name;
        const ControlStates& page = run.pages[e.page];
        // Without this check, at() below would throw; with it, the failure message names the case
        // and the control.
        ASSERT_TRUE(page.count(e.id)) << name << ": no control " << e.id << " on page " << e.page;
        EXPECT_EQ(page.at(e.id).enabled, e.enabled) << name << ": control " << e.id << " on page " << e.page;
    }
}

TEST(DisplayOptionsSheet, EnablingRulesWhenThePagesOpen) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> configure;
        ExtensionOffers offers;
        std::vector<Expect> expected;
    };
    // The first case records the defaults; each later case lists only the controls its change
    // should affect.
    const Case cases[] = {
        {"defaults, stub library",
         {},
         {},
         {{kGeneral, kGeneralMessier, true},
          {kGeneral, kGeneralHideBelowHorizon, false},
          {kGeneral, kGeneralTrees, true},
          {kGeneral, kGeneralSunMoonToScale, true},
          {kGeneral, kGeneralRealisticMoon, true},
          {kMode, kModeColourRadio, true},
          {kMode, kModeRedRadio, true},
          {kMode, kModePictures, false},
          {kMode, kModeExternal, false},
          {kStars, kStarsMagnitude, true},
          {kStars, kStarsSmartStar, true},
          {kStars, kStarsStarchart, true},
          {kStars, kStarsColour, true},
          {kExtras, kExtrasGrid, true},
          {kExtras, kExtrasGauge, true},
          {kExtras, kExtrasCursorPad, false}}},
        {"no solid horizon, no Sun/Moon, library offering everything",
         [](Settings& s) {
             // With the solid horizon off, hide-below-horizon is expected enabled and trees
             // disabled; with Sun/Moon off, both Sun/Moon boxes are expected disabled.
             s.displayFlags[DisplayFlag::solidHorizon] = 0;
             s.displayFlags[DisplayFlag::showSunMoon] = 0;
         },
         {true, true},
         {{kGeneral, kGeneralHideBelowHorizon, true},
          {kGeneral, kGeneralTrees, false},
          {kGeneral, kGeneralSunMoonToScale, false},
          {kGeneral, kGeneralRealisticMoon, false},
          {kMode, kModePictures, true},
          {kMode, kModeExternal, true}}},
        {"a device that cannot stretch bitmaps",
         [](Settings& s) { s.displayFlags[DisplayFlag::noStretchBlt] = 1; },
         {},
         {{kGeneral, kGeneralSunMoonToScale, true}, {kGeneral, kGeneralRealisticMoon, false}}},
        {"a display without colours",
         [](Settings& s) { s.displayFlags[DisplayFlag::colourCapable] = 0; },
         {},
         {{kMode, kModeColourRadio, false}, {kMode, kModeRedRadio, false}, {kMode, kModeStandardRadio, true}}},
        {"stars off",
         [](Settings& s) { s.displayFlags[DisplayFlag::showStars] = 0; },
         {},
         {{kStars, kStarsMagnitude, false},
          {kStars, kStarsSmartStar, false},
          {kStars, kStarsStarchart, false},
          {kStars, kStarsColour, false}}},
        {"SmartStar on",
         [](Settings& s) { s.displayFlags[DisplayFlag::smartStar] = 1; },
         {},
         {{kStars, kStarsMagnitude, false}, {kStars, kStarsSmartStar, true}}},
    };
    for (const Case& c : cases) {
        Settings settings = StartSettings(c.configure);
        // Every case ends in cancel, so the settings change only through the live toggles, and all
        // four dumps must be present.
        const SheetRun run = RunSheet(settings, std::string(kShowEachPage) + "cancel\n", c.offers);
        ASSERT_EQ(run.pages.size(), 4u) << c.name;
        ExpectEnabled(run, c.expected, c.name);
    }
}

TEST(DisplayOptionsSheet, MembersAndRadioShowTheSettings) {
    Settings settings = StartSettings([](Settings& s) {
        // Red mode, Outlines on and Planets off give the checked states that the checks below look
        // for on three pages.
        s.colourMode = kRedMode;
        s.displayFlags[DisplayFlag::showOutlines] = 1;
        s.displayFlags[DisplayFlag::showPlanets] = 0;
    });
    const SheetRun run = RunSheet(settings, std::string(kShowEachPage) + "cancel\n");
    ASSERT_EQ(run.pages.size(), 4u);
    EXPECT_FALSE(run.pages[kGeneral].at(kGeneralPlanets).checked);
    EXPECT_TRUE(run.pages[kGeneral].at(kGeneralStars).checked);
    EXPECT_TRUE(run.pages[kMode].at(kModeRedRadio).checked);
    EXPECT_FALSE(run.pages[kMode].at(kModeStandardRadio).checked);
    EXPECT_FALSE(run.pages[kMode].at(kModeColourRadio).checked);
    // starCountSetting 3 selects the fourth entry, and the count is StarCountForLevel(4) plus one.
    EXPECT_EQ(run.pages[kStars].at(kStarsMagnitude).text, "4th magnitude");
    EXPECT_EQ(run.pages[kStars].at(kStarsCount).text, "Up to 1604 stars will be displayed.");
    EXPECT_TRUE(run.pages[kExtras].at(kExtrasOutlines).checked);
}

TEST(DisplayOptionsSheet, ClicksApplyTheRulesAtOnce) {
    Settings settings = StartSettings();
    // Horizon off, Sun/Moon off, then stars off and on to the Stars page.
    const SheetRun run = RunSheet(settings,
                                  "click 1028\nclick 1039\ndump\n"
                                  "click 1030\nselect 12320 2\ndump\n"
                                  "cancel\n");
    // There is one dump after the General clicks and one on the Stars page.
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectEnabled(run,
                  {{kGeneral, kGeneralHideBelowHorizon, true},
                   {kGeneral, kGeneralTrees, false},
                   {kGeneral, kGeneralSunMoonToScale, false},
                   {kGeneral, kGeneralRealisticMoon, false}},
                  "General after clicks");
    const ControlStates& stars = run.pages[1];
    EXPECT_FALSE(stars.at(kStarsMagnitude).enabled);
    EXPECT_FALSE(stars.at(kStarsSmartStar).enabled);
    EXPECT_FALSE(stars.at(kStarsStarchart).enabled);
    EXPECT_FALSE(stars.at(kStarsColour).enabled);
    // Display Stars was toggled live and stays so; showStars itself only on OK.
    EXPECT_EQ(settings.displayFlags[DisplayFlag::starsPageEnabled], 0);
    EXPECT_EQ(settings.displayFlags[DisplayFlag::showStars], 1);
}

TEST(DisplayOptionsSheet, MagnitudeListAndSmartStarSetTheCountText) {
    Settings settings = StartSettings();
    // The four dumps follow the script steps. The texts below show index 0 giving 48 stars and
    // index 6 giving 9096, then the fixed text with the list disabled, then 9096 again.
    const SheetRun run = RunSheet(settings,
                                  "select 12320 2\nselect 1065 0\ndump\nselect 1065 6\ndump\n"
                                  "click 1048\ndump\nclick 1048\ndump\ncancel\n");
    ASSERT_EQ(run.pages.size(), 4u);
    EXPECT_EQ(run.pages[0].at(kStarsCount).text, "Up to 48 stars will be displayed.");
    EXPECT_EQ(run.pages[1].at(kStarsCount).text, "Up to 9096 stars will be displayed.");
    EXPECT_EQ(run.pages[2].at(kStarsCount).text, "Fixed number of stars displayed.");
    EXPECT_FALSE(run.pages[2].at(kStarsMagnitude).enabled);
    EXPECT_EQ(run.pages[3].at(kStarsCount).text, "Up to 9096 stars will be displayed.");
    EXPECT_TRUE(run.pages[3].at(kStarsMagnitude).enabled);
}

TEST(DisplayOptionsSheet, CancelPutsBackOnlyTheColourMode) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> configure;
        const char* script;
        std::function<void(Settings&)> expected;  // the settings before, changed as Cancel leaves them
    };
    const Case cases[] = {
        {"a display without colours", [](Settings& s) {
             s.colourMode = kRedMode;
             s.displayFlags[DisplayFlag::colourCapable] = 0;
         },
         "select 12320 1\ncancel\n", {}},
        {"a radio changes the mode live", {}, "select 12320 1\nclick 1116\ncancel\n", {}},
        {"switches clicked on every page stay as they were",
         {},
         "click 1029\nclick 1047\nselect 12320 1\nclick 1032\nselect 12320 3\nclick 1040\nclick 1042\ncancel\n",
         {}},
        {"Starchart and SmartStar toggles stay",
         {},
         "select 12320 2\nclick 1046\nclick 1048\ncancel\n",
         [](Settings& s) {
             s.displayFlags[DisplayFlag::starchart] = 1;
             s.displayFlags[DisplayFlag::smartStar] = 1;
         }},
    };
    for (const Case& c : cases) {
        Settings settings = StartSettings(c.configure);
        // expected starts as the settings before the run. Cancel leaves starsPageEnabled equal to
        // showStars, so that entry is aligned first.
        Settings expected = settings;
        expected.displayFlags[DisplayFlag::starsPageEnabled] = settings.displayFlags[DisplayFlag::showStars];
        // Each case then adds the toggles that are written live and survive Cancel.
        if (c.expected) c.expected(expected);
        const SheetRun run = RunSheet(settings, c.script);
        EXPECT_FALSE(run.outcome.accepted) << c.name;
        EXPECT_EQ(settings.colourMode, expected.colourMode) << c.name;
        EXPECT_EQ(settings.starCountSetting, expected.starCountSetting) << c.name;
        // Every display flag is compared, not only those the script touched.
        for (std::size_t i = 0; i < kDisplayFlagCount; ++i)
            EXPECT_EQ(settings.displayFlags.entries[i], expected.displayFlags.entries[i]) << c.name << ": entry " << i;
    }
}

TEST(DisplayOptionsSheet, ADisplayWithoutColoursIsPutInStandardModeWhileTheSheetIsOpen) {
    // A display without colours forces both colour and red mode to standard. The forced mode is
    // kept on OK and counts as a palette change.
    for (int mode : {kColourDisplayMode, kRedMode}) {
        Settings settings = StartSettings([mode](Settings& s) {
            s.colourMode = static_cast<int16_t>(mode);
            s.displayFlags[DisplayFlag::colourCapable] = 0;
        });
        const SheetRun run = RunSheet(settings, "select 12320 1\ndump\nok\n");
        ASSERT_EQ(run.pages.size(), 1u);
        EXPECT_TRUE(run.pages[0].at(kModeStandardRadio).checked) << mode;
        EXPECT_EQ(settings.colourMode, kStandardMode) << mode;
        EXPECT_TRUE(run.outcome.paletteChanged) << mode;
    }
}

TEST(DisplayOptionsSheet, OkStoresEveryPageAndClearsSmartStar) {
    Settings settings = StartSettings();
    // The script changes something on every page before OK. The checks read back what each page
    // stored, including starCountSetting 5 from list selection 5.
    const SheetRun run = RunSheet(settings,
                                  "click 1037\nclick 1029\n"
                                  "select 12320 1\nclick 1117\nclick 1032\n"
                                  "select 12320 2\nselect 1065 5\nclick 1048\nclick 1046\n"
                                  "select 12320 3\nclick 1042\nclick 1047\nclick 1035\nok\n");
    EXPECT_TRUE(run.outcome.accepted);
    EXPECT_TRUE(run.outcome.paletteChanged);
    const DisplayFlags& flags = settings.displayFlags;
    EXPECT_EQ(flags[DisplayFlag::showMessier], 1);
    EXPECT_EQ(flags[DisplayFlag::showPlanets], 0);
    EXPECT_EQ(settings.colourMode, kStandardMode);
    EXPECT_EQ(flags[DisplayFlag::invertColours], 1);
    EXPECT_EQ(flags[DisplayFlag::smartStar], 0);
    EXPECT_EQ(flags[DisplayFlag::starchart], 1);
    EXPECT_EQ(settings.starCountSetting, 5);
    EXPECT_EQ(flags[DisplayFlag::showGrid], 1);
    EXPECT_EQ(flags[DisplayFlag::showGauge], 1);
    EXPECT_EQ(flags[DisplayFlag::showLabels], 0);
    // Untouched switches keep their values.
    EXPECT_EQ(flags[DisplayFlag::showStars], 1);
    EXPECT_EQ(flags[DisplayFlag::solidHorizon], 1);
}

TEST(DisplayOptionsSheet, PaletteChangeIsReportedOnlyForModeOrInversion) {
    struct Case {
        const char* script;
        bool paletteChanged;
    };
    // paletteChanged follows the final mode and inversion, not whether a mode radio was clicked.
    const Case cases[] = {
        {"ok\n", false},
        {"click 1029\nok\n", false},
        {"select 12320 1\nclick 1034\nok\n", false},
        {"select 12320 1\nclick 1116\nok\n", true},
        {"select 12320 1\nclick 1032\nok\n", true},
        {"select 12320 1\nclick 1116\nclick 1118\nok\n", false},  // back to the mode it had
    };
    for (const Case& c : cases) {
        Settings settings = StartSettings();
        const SheetRun run = RunSheet(settings, c.script);
        EXPECT_TRUE(run.outcome.accepted) << c.script;
        EXPECT_EQ(run.outcome.paletteChanged, c.paletteChanged) << c.script;
    }
}

TEST(DisplayOptionsSheet, AStarCountOutOfRangeBecomesThirdMagnitudeWhenTheStarsPageOpens) {
    // 9 lies outside the magnitude choices, so the page falls back to index 2 and writes it into
    // the settings.
    Settings settings = StartSettings([](Settings& s) { s.starCountSetting = 9; });
    const SheetRun run = RunSheet(settings, "select 12320 2\ndump\nok\n");
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.pages[0].at(kStarsMagnitude).text, "3rd magnitude");
    EXPECT_EQ(settings.starCountSetting, 2);
}

TEST(DisplayOptionsSheet, GeneralPageShowsTheTaskbarAndInputPanelButton) {
    DialogScript driver;
    // The taskbar and input-panel button are hidden first, so finding them visible afterwards
    // shows that the sheet brought them back.
    driver.Shell().FullScreen(nullptr, ui::kHideTaskbar | ui::kHideSipButton);
    driver.Drive("cancel\n");
    Settings settings = StartSettings();
    RunDisplayOptionsSheet(nullptr, settings, {});
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    EXPECT_TRUE(driver.Shell().TaskbarVisible());
    EXPECT_TRUE(driver.Shell().SipButtonVisible());
}

TEST(DisplayOptionsSheet, PaintingMarksTheInputPanel) {
    DialogScript driver;
    driver.Drive("cancel\n");
    // The panel window is taken before the sheet runs and read after it closes.
    ui::Window* panel = driver.Shell().InputPanelWindow();
    Settings settings = StartSettings();
    RunDisplayOptionsSheet(nullptr, settings, {});
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    const gfx::Handle dc = panel->GetDc();
    // The yellow mark covers the panel from (1,1) through (20,20) and stops before (21,21).
    EXPECT_EQ(gfx::GetPixel(dc, 1, 1), gfx::Rgb(255, 255, 0));
    EXPECT_EQ(gfx::GetPixel(dc, 20, 20), gfx::Rgb(255, 255, 0));
    EXPECT_NE(gfx::GetPixel(dc, 21, 21), gfx::Rgb(255, 255, 0));
    panel->ReleaseDc(dc);
}

}  // namespace
