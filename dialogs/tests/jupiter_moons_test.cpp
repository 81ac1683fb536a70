/*
 * Tests the Jupiter moons view: timer-driven animation steps, reset, the offset label, and the
 * painted band. RunJupiter queues a script, runs ShowMoonsOfJupiter on a fresh state, and returns
 * the state the view leaves. PaintBand fills a 240×294 memory bitmap with black, paints a prepared
 * state into it, copies the surface, and frees the DC and the bitmap. The pixel checks then read
 * fixed coordinates in that surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/jupiter_moons_dialog.h"
#include "dialogs/tests/dialog_test_support.h"
#include "engine/jupiter_moons.h"
#include "platform/gfx/gfx.h"
#include "settings/settings.h"
#include "skyview/palette.h"
#include "skyview/tests/sky_test_support.h"

namespace {

Settings PlaceSettings() {
    Settings settings;
    ApplyDefaultSettings(settings);
    // The default settings plus a zone of +60 minutes, which enters the day number through the
    // observer.
    settings.zoneOffsetMinutes = 60;
    return settings;
}

// Runs the view under a script; returns the state it leaves behind.
JupiterMoonsState RunJupiter(const std::string& script, const CivilDateTime& civil, const Settings& settings) {
    DialogScript driver;
    driver.Drive(script);
    JupiterMoonsState state;
    ShowMoonsOfJupiter(nullptr, state, civil, settings);
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    return state;
}

TEST(JupiterMoons, AnimationStepsAndReset) {
    const CivilDateTime civil = Clock(2026, 1, 10, 22, 30);
    const Settings settings = PlaceSettings();
    // Every case must leave startDayNumber at this value, however it animated.
    const double start = JupiterDayNumber(civil, ObserverFromSettings(settings));
    // The step counts follow from the waits. 3000 ms at a second a step gives 3. 2000 ms at 400 ms
    // a step gives -5. 800 ms of fast backward gives -2, and 3000 ms forward then adds 3, for a
    // total of 1.
    const struct {
        const char* name;
        const char* script;
        int steps;
    } cases[] = {
        {"opened and closed", "ok\n", 0},
        {"forward, a second a step", "click 1117\nwait 3000\nok\n", 3},
        {"fast backward, 400 ms a step", "click 1120\nwait 2000\nok\n", -5},
        {"forward replaces fast backward", "click 1120\nwait 800\nclick 1117\nwait 3000\nok\n", 1},
        {"stopped", "click 1119\nwait 1200\nclick 1121\nwait 5000\nok\n", 3},
        {"reset after animating", "click 1119\nwait 2000\nclick 1122\nwait 3000\nok\n", 0},
        {"reset after stopping", "click 1118\nwait 2000\nclick 1121\nclick 1122\nok\n", 0},
    };
    for (const auto& c : cases) {
        const JupiterMoonsState state = RunJupiter(c.script, civil, settings);
        EXPECT_EQ(state.startDayNumber, start) << c.name;
        EXPECT_EQ(state.stepCount, c.steps) << c.name;
        // The day number equals the start plus the steps times kJupiterStepDays, within
        // floating-point slack.
        EXPECT_NEAR(state.dayNumber, start + c.steps * kJupiterStepDays, 1e-9) << c.name;
        const auto expected = JupiterMoonOffsets(state.dayNumber);
        // The stored offsets must be exactly the offsets computed for the final day number.
        for (int moon = 0; moon < 4; ++moon) EXPECT_DOUBLE_EQ(state.offsets[moon], expected[moon]) << c.name;
        EXPECT_FALSE(state.running) << c.name;  // no timer outlives the view
    }
}

TEST(JupiterMoons, ResetShowsTheOpeningPositionsExactly) {
    const CivilDateTime civil = Clock(2026, 1, 10, 22, 30);
    const Settings settings = PlaceSettings();
    const JupiterMoonsState opened = RunJupiter("ok\n", civil, settings);
    const JupiterMoonsState reset = RunJupiter("click 1117\nwait 7000\nclick 1122\nok\n", civil, settings);
    // Exact equality: reset restores the opening day number instead of stepping back through the
    // steps.
    EXPECT_EQ(reset.dayNumber, opened.dayNumber);
    EXPECT_EQ(reset.offsets, opened.offsets);
}

TEST(JupiterMoons, OffsetTextCountsHours) {
    // Zero steps gives six blanks. The other values fit 2.4 hours a step cut to whole hours: 1
    // step gives 2, 5 steps give 12, and -10 steps give -24.
    EXPECT_EQ(JupiterOffsetText(0), "      ");
    EXPECT_EQ(JupiterOffsetText(1), "+2 Hours       ");
    EXPECT_EQ(JupiterOffsetText(5), "+12 Hours       ");
    EXPECT_EQ(JupiterOffsetText(-10), "-24 Hours       ");
}

// The band painted for chosen offsets in a colour mode.
gfx::Surface PaintBand(const std::array<double, 4>& offsets, int colourMode, bool inverted, int stepCount = 0) {
    Settings settings = PlaceSettings();
    settings.colourMode = static_cast<int16_t>(colourMode);
    settings.displayFlags[DisplayFlag::invertColours] = inverted ? 1 : 0;
    JupiterMoonsState state;
    state.offsets = offsets;
    state.stepCount = stepCount;
    const gfx::Handle bitmap = gfx::CreateBitmap(240, 294);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    gfx::FillRect(dc, {0, 0, 240, 294}, gfx::StockObject(gfx::Stock::BlackBrush));
    PaintJupiterMoons(dc, state, settings);
    // The surface is copied out before the DC and bitmap are deleted.
    gfx::Surface painted = *gfx::DcSurface(dc);
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
    return painted;
}

TEST(JupiterMoons, MoonsStandAtTheirOffsetsInTheModesStarColour) {
    const struct {
        int mode;
        bool inverted;
        gfx::Colour body;
    } modes[] = {
        {kColourDisplayMode, false, gfx::kWhite},
        {kStandardMode, true, gfx::kWhite},  // not black on the black band
        {kRedMode, false, gfx::Rgb(255, 0, 0)},
    };
    for (const auto& m : modes) {
        // Io on Jupiter, Europa 10 radii right, Ganymede and Callisto at the band's ends.
        const gfx::Surface band = PaintBand({0.0, 10.0, -30.0, 30.0}, m.mode, m.inverted);
        EXPECT_EQ(gfx::SurfacePixel(band, 120, 104), m.body) << m.mode;  // Jupiter (and Io)
        // Europa's and Callisto's sticks rise above the line at y 104, while Ganymede's hangs
        // below it. The black pixel at (150, 110) shows that Europa's stick does not reach below.
        EXPECT_EQ(gfx::SurfacePixel(band, 150, 95), m.body) << m.mode;   // Europa's stick, above the line
        EXPECT_EQ(gfx::SurfacePixel(band, 150, 110), gfx::kBlack) << m.mode;
        EXPECT_EQ(gfx::SurfacePixel(band, 30, 110), m.body) << m.mode;   // Ganymede's stick, below
        EXPECT_EQ(gfx::SurfacePixel(band, 210, 95), m.body) << m.mode;   // Callisto's
        // An empty stretch of the band stays black.
        EXPECT_EQ(gfx::SurfacePixel(band, 60, 104), gfx::kBlack) << m.mode;
        EXPECT_EQ(gfx::SurfacePixel(band, 29, 69), gfx::Rgb(128, 128, 255)) << m.mode;   // the frame
        EXPECT_EQ(gfx::SurfacePixel(band, 217, 140), gfx::Rgb(128, 128, 255)) << m.mode;
        // The letters are white whatever the mode.
        EXPECT_GT(CountPixels(band, {148, 76, 156, 88}, [](gfx::Colour p) { return p == gfx::kWhite; }), 0) << m.mode;
    }
}

TEST(JupiterMoons, OffsetTextShowsOnlyWhileAnimated) {
    const gfx::Rect textBox = kJupiterOffsetTextRect;
    // The blue pixels are counted only inside the offset text box.
    auto bluePixels = [&](int steps) {
        const gfx::Surface band = PaintBand({0, 0, 0, 0}, kColourDisplayMode, false, steps);
        return CountPixels(band, textBox, [](gfx::Colour p) { return p == gfx::Rgb(92, 92, 255); });
    };
    // At zero steps no offset text is painted; once animated, some is.
    EXPECT_EQ(bluePixels(0), 0);
    EXPECT_GT(bluePixels(3), 0);
}

TEST(JupiterMoons, ShowsTheTaskbarWithoutTheInputPanelButton) {
    DialogScript driver;
    // The shell starts with the taskbar hidden and the input panel button shown. The view must
    // reverse both.
    driver.Shell().FullScreen(nullptr, ui::kHideTaskbar | ui::kShowSipButton);
    driver.Drive("ok\n");
    JupiterMoonsState state;
    ShowMoonsOfJupiter(nullptr, state, Clock(2026, 1, 10, 22), PlaceSettings());
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    EXPECT_TRUE(driver.Shell().TaskbarVisible());
    EXPECT_FALSE(driver.Shell().SipButtonVisible());
}

}  // namespace
