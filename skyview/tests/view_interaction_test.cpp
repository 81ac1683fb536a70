// The stylus, the keys and the view's commands on a sky started as the program starts it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/messier_catalogue.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/bodies_layer.h"
#include "skyview/centre_on_body.h"
#include "skyview/display_options_outcome.h"
#include "skyview/hold_popup.h"
#include "skyview/layer_support.h"
#include "skyview/projection.h"
#include "skyview/stylus_gestures.h"
#include "skyview/view_commands.h"
#include "skyview/view_keys.h"
#include "sky_test_support.h"

namespace {

// Where the sky position (degrees) is drawn with the view as it is now.
ScreenPoint PixelOf(SkyFixture& sky, double altitude, double azimuth) {
    SkyViewState& state = sky.view.state;
    // Projects with the pixel scale the last render used, so the point lands where Render drew it;
    // Project gives offsets from the centre and ToScreen turns them into window pixels.
    const ProjectedPoint point = Project(state, ToRadians(altitude), ToRadians(azimuth), PixelScale(state));
    return ToScreen(state, point.x, point.y);
}

// Both read the centre back in degrees, the unit every expectation below is written in.
double Altitude(SkyFixture& sky) { return Value(sky.view.state.centreAltitude); }
double Azimuth(SkyFixture& sky) { return Value(sky.view.state.centreAzimuth); }

// The rows pin the thresholds. Rightwards, 10 and 25 pixels give no zoom, 35 and 40 give "Zoom x1
// " at factor 1, 41 to 80 give "Zoom x2 " at 1.2, and 81 or more give "Zoom x3 " at 2. Leftwards,
// 25 and 35 zoom out at 0.8, while 50 and 120 zoom in just as a rightward drag of that length
// does.
TEST(DragZoom, FactorByDistanceAndDirection) {
    struct Case {
        int distance;
        bool leftwards;
        std::string_view text;
        float factor;
    };
    const Case cases[] = {
        {10, false, "", 1.0f},         {25, false, "", 1.0f},         {25, true, "Zoom -x2", 0.8f},
        {35, false, "Zoom x1 ", 1.0f}, {35, true, "Zoom -x2", 0.8f},  {40, false, "Zoom x1 ", 1.0f},
        {41, false, "Zoom x2 ", 1.2f}, {50, true, "Zoom x2 ", 1.2f},  {80, false, "Zoom x2 ", 1.2f},
        {81, false, "Zoom x3 ", 2.0f}, {120, true, "Zoom x3 ", 2.0f},
    };
    for (const Case& c : cases) {
        const DragZoom zoom = ChooseDragZoom(c.distance, c.leftwards);
        EXPECT_EQ(zoom.text, c.text) << c.distance << (c.leftwards ? " left" : " right");
        // An empty text means no zoom was chosen, so the factor of those rows is not asserted.
        if (!c.text.empty()) {
            EXPECT_EQ(zoom.factor, c.factor) << c.distance;
        }
    }
}

// A tap recentres on where it was released; a drag, short or long, on where it began,
// and only the long drag changes the field.
TEST(StylusGestures, TapsAndDragsRecentre) {
    struct Case {
        const char* name;
        gfx::Point down, up, centred;
        // What the field is divided by on release: 1.2 narrows it and 0.8 widens it.
        double fieldFactor;
        bool cancelsHold;
        std::string_view zoomText;
    };
    // The tap moves 4 pixels and still counts as a tap. The 10-pixel drag neither zooms nor
    // cancels a hold, yet like the longer drags it centres on where it began.
    const Case cases[] = {
        {"tap", {180, 120}, {184, 117}, {184, 117}, 1.0, false, ""},
        {"10-pixel drag", {100, 200}, {110, 200}, {100, 200}, 1.0, false, ""},
        {"50-pixel drag right", {60, 100}, {110, 100}, {60, 100}, 1.2, true, "Zoom x2 "},
        {"25-pixel drag left", {150, 140}, {125, 140}, {150, 140}, 0.8, true, "Zoom -x2"},
    };
    for (const Case& c : cases) {
        // A fresh sky for each case, so one row's zoom or recentring never carries into the next.
        SkyFixture sky(Clock(2026, 1, 15, 21), 51.5);
        sky.Centre(20.0, 180.0);
        sky.Render();
        // The sky point under the pixel that will be centred, found by walking a grid.
        double bestAltitude = 0, bestAzimuth = 0, bestDistance = 1e9;
        // A 0.05-degree grid around the centre (20, 180) is fine enough to find a point within one
        // pixel of the target, and the assertion below checks that it did.
        for (double altitude = -10; altitude <= 60; altitude += 0.05)
            for (double azimuth = 140; azimuth <= 220; azimuth += 0.05) {
                const ScreenPoint p = PixelOf(sky, altitude, azimuth);
                const double d = std::hypot(p.x - c.centred.x, p.y - c.centred.y);
                if (d < bestDistance) bestDistance = d, bestAltitude = altitude, bestAzimuth = azimuth;
            }
        ASSERT_LT(bestDistance, 1.0) << c.name;
        // The field before the gesture, against which the zoom factor is checked.
        const double field = sky.view.state.fieldScale;

        // Down, move, up, in that order. StylusMove reports the feedback a drag shows while the
        // stylus is still down, and the recentring and zoom are checked only after StylusUp.
        StylusDown(sky.view.state, c.down.x, c.down.y);
        const DragFeedback feedback = StylusMove(sky.view, sky.settings, sky.windowDc, c.up.x, c.up.y);
        EXPECT_EQ(feedback.cancelsHold, c.cancelsHold) << c.name;
        EXPECT_EQ(feedback.zoomText, c.zoomText) << c.name;
        StylusUp(sky.view, sky.settings, sky.windowDc, c.up.x, c.up.y);
        // The field over the factor: with a field of 0.397, a 50-pixel rightward drag leaves 0.397
        // / 1.2, about 0.331.
        EXPECT_NEAR(sky.view.state.fieldScale, field / c.fieldFactor, 1e-6) << c.name;
        // Rendered again so PixelOf uses the new centre and field. The found sky point must now
        // sit at the middle of the 240 by 320 screen, within 1.5 pixels to allow for the grid and
        // rounding.
        sky.Render();
        const ScreenPoint centre = PixelOf(sky, bestAltitude, bestAzimuth);
        EXPECT_NEAR(centre.x, 120.0, 1.5) << c.name;
        EXPECT_NEAR(centre.y, 160.0, 1.5) << c.name;
    }
}

// A release while a hold popup is up only dismisses it. In orrery mode a drag neither cancels a
// hold nor recentres nor zooms.
TEST(StylusGestures, OrreryAndAShownPopupSwallowTheRelease) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    sky.Centre(20.0, 180.0);
    sky.Render();
    StylusDown(sky.view.state, 40, 40);
    // Set directly, as a shown popup would leave it.
    sky.view.state.holdShown = true;
    StylusUp(sky.view, sky.settings, sky.windowDc, 40, 40);
    EXPECT_FALSE(sky.view.state.holdShown);
    EXPECT_DOUBLE_EQ(Azimuth(sky), 180.0);

    sky.settings.displayFlags[DisplayFlag::orreryMode] = 1;
    StylusDown(sky.view.state, 40, 40);
    // Outside orrery mode a 100-pixel drag would zoom by three, since it is 81 pixels or more.
    EXPECT_FALSE(StylusMove(sky.view, sky.settings, sky.windowDc, 140, 40).cancelsHold);
    StylusUp(sky.view, sky.settings, sky.windowDc, 140, 40);
    EXPECT_DOUBLE_EQ(Azimuth(sky), 180.0);
    // Still the startup field that MakeSkyViewState gives.
    EXPECT_DOUBLE_EQ(sky.view.state.fieldScale, 0.397);
}

// The strip at x = 230 sets only the altitude, and the compass sets only the azimuth. The strip
// rows fit an arcsine of the rise above y = 32 over 12 pixels: y = 38 gives asin(-6/12) = -30, and
// y = 0 lies past the top yet still reads 90. The compass rows fit a bearing about (205, 32),
// clockwise from up: (215, 20) is 10 right and 12 up, atan(10/12) is about 39.8, so it reads 39. A
// tap on the left reads -90, unwrapped.
TEST(GaugeTap, StripSetsTheAltitudeCompassTheAzimuth) {
    struct Case {
        int x, y;
        int altitude, azimuth;  // whole degrees afterwards
    };
    // Whole degrees as the gauge shows them: a quarter turn reads 90, not the 89 that
    // truncating the program's own radian (57.29577951, a hair short) would give.
    const Case cases[] = {
        {230, 32, 0, 100},  {230, 20, 90, 100},  {230, 44, -90, 100}, {230, 38, -30, 100},
        {230, 0, 90, 100},  {205, 10, 12, 0},    {195, 32, 12, -90},  {205, 50, 12, 180},
        {215, 20, 12, 39},
    };
    for (const Case& c : cases) {
        // A fresh state per row with the centre at 12.5 and 100.25, so the coordinate a tap leaves
        // alone reads 12 or 100 after truncation.
        SkyViewState state = MakeSkyViewState(240, 320);
        SetValue(state.centreAltitude, 12.5);
        SetValue(state.centreAzimuth, 100.25);
        state.tapX = c.x;
        state.tapY = c.y;
        EXPECT_TRUE(IsInGaugeArea(state, c.x, c.y));
        ASSERT_TRUE(GaugeTap(state));
        EXPECT_EQ(Whole(state.centreAltitude), c.altitude) << c.x << "," << c.y;
        EXPECT_EQ(Whole(state.centreAzimuth), c.azimuth) << c.x << "," << c.y;
    }
    SkyViewState state = MakeSkyViewState(240, 320);
    // x = 181 lies left of the gauge and y = 56 below it.
    EXPECT_FALSE(IsInGaugeArea(state, 181, 20));
    EXPECT_FALSE(IsInGaugeArea(state, 230, 56));
    // While a popup is busy the tap is refused.
    state.popupBusy = true;
    EXPECT_FALSE(GaugeTap(state));
}

TEST(HoldPopup, NamesWhatIsHeld) {
    struct Case {
        CivilDateTime clock;
        int body;
        std::string_view text;
    };
    const Case cases[] = {
        {Clock(2026, 1, 15, 21), 4, "Jupiter"},
        {Clock(2025, 9, 25, 23), 7, "Neptune"},
        {Clock(2026, 1, 15, 21), 9, "The Moon"},
    };
    for (const Case& c : cases) {
        // The below-horizon switch is off from the start and the solid horizon is turned off
        // before rendering, so each body is drawn wherever it stands.
        SkyFixture sky(c.clock, 51.5, [](Settings& s) { s.displayFlags[DisplayFlag::hideBelowHorizon] = 0; });
        CentreOnBody(sky.view.state, sky.view.scene.bodies, c.body);
        sky.settings.displayFlags[DisplayFlag::solidHorizon] = 0;
        sky.Render();
        const std::optional<gfx::Point> pixel = DrawnBodyPixel(sky.view, sky.settings, c.body);
        ASSERT_TRUE(pixel) << c.text;
        // The hold lands one pixel right of the drawn body and still names it.
        const HoldPopup popup = ShowHoldPopup(sky.view, sky.settings, sky.windowDc, sky.device, pixel->x + 1, pixel->y);
        EXPECT_EQ(popup.text, c.text);
        EXPECT_TRUE(popup.found);
        EXPECT_EQ(sky.view.state.hitKind, kHeldBody);
        EXPECT_EQ(sky.view.state.hitIndex, c.body);
        // The mark snaps to the body's own pixel rather than staying where the stylus held.
        EXPECT_EQ(sky.view.state.markX, pixel->x);
    }
}

// With the bare-sky settings nothing lies near (77, 201): the popup reads "?" and the mark stays
// where the stylus held.
TEST(HoldPopup, NothingNearbyShowsAQuestionMark) {
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, BareSky);
    sky.Centre(30.0, 200.0);
    sky.Render();
    const HoldPopup popup = ShowHoldPopup(sky.view, sky.settings, sky.windowDc, sky.device, 77, 201);
    EXPECT_EQ(popup.text, "?");
    EXPECT_FALSE(popup.found);
    EXPECT_EQ(sky.view.state.hitKind, kHeldNothing);
    EXPECT_EQ(sky.view.state.markX, 77);
    EXPECT_EQ(sky.view.state.markY, 201);
}

// The Moon is drawn at the centre, yet a hold there does not name it, while the name table still
// answers for index 7.
TEST(HoldPopup, WithoutPlanetsTheMoonIsNeverFound) {
    SkyFixture sky(Clock(2026, 1, 15, 21), 51.5, [](Settings& s) {
        BareSky(s);
        s.displayFlags[DisplayFlag::showSunMoon] = 1;
        s.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
        s.displayFlags[DisplayFlag::solidHorizon] = 0;
    });
    CentreOnBody(sky.view.state, sky.view.scene.bodies, 9);
    sky.Render();
    ASSERT_TRUE(DrawnBodyPixel(sky.view, sky.settings, 9)) << "the Moon is drawn";
    EXPECT_NE(ShowHoldPopup(sky.view, sky.settings, sky.windowDc, sky.device, 120, 160).text, "The Moon");
    EXPECT_EQ(HeldBodyText(7), "Neptune");
}

// Walks the catalogue from its start and tests the first star that is in front, on screen and
// above the horizon, skipping any that a body covers. That star's popup must carry its magnitude.
TEST(HoldPopup, AStarIsDescribedFromTheCatalogue) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    sky.Centre(20.0, 150.0);
    sky.Render();
    // The brightest star on the screen.
    const StarCatalogue& stars = sky.view.scene.catalogue;
    for (int i = 0; i < 47; ++i) {
        const Horizontal place = StarPlace(stars, i);
        const ProjectedPoint p = Project(sky.view.state, place.altitude, place.azimuth, PixelScale(sky.view.state));
        if (!IsInFront(p.depth) || !IsOnScreen(sky.view.state, p) || place.altitude < 0) continue;
        const gfx::Point pixel = ScreenPixel(sky.view.state, p);
        const HeldObject held = FindHeldObject(sky.view, sky.settings, pixel.x, pixel.y);
        if (held.kind == kHeldBody) continue;  // a planet in front of it
        EXPECT_EQ(held.kind, kHeldStar);
        EXPECT_EQ(held.index, i);
        const HoldPopup popup = ShowHoldPopup(sky.view, sky.settings, sky.windowDc, sky.device, pixel.x, pixel.y);
        EXPECT_NE(popup.text.find("Mag: "), std::string::npos) << popup.text;
        // One star is enough; if the loop ends without finding one, the test fails.
        return;
    }
    FAIL() << "no bright star on the screen";
}

// From (20, 359) an arrow moves one degree, or five with Shift. Normalise wraps 360 to 0, so Right
// reads 0 and Shift+Right reads 4.
TEST(ViewKeys, ArrowsPanAndShiftPansFurther) {
    struct Case {
        int key;
        bool shift;
        double altitude, azimuth;  // after the next frame
    };
    const Case cases[] = {
        {kKeyRight, false, 20, 0},   {kKeyRight, true, 20, 4},   {kKeyLeft, false, 20, 358},
        {kKeyLeft, true, 20, 354},   {kKeyUp, false, 21, 359},   {kKeyDown, true, 15, 359},
    };
    for (const Case& c : cases) {
        SkyFixture sky(Clock(2026, 1, 15, 21));
        sky.Centre(20.0, 359.0);
        sky.Render();
        // Shift goes down as its own key and stays held until the key-up below clears it.
        if (c.shift) ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyShift);
        EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, c.key), ViewKeyResult::Done);
        ViewKeyUp(sky.view.state, kKeyShift);
        EXPECT_FALSE(sky.view.state.shiftHeld);
        EXPECT_NEAR(Altitude(sky), c.altitude, 1e-9) << c.key << c.shift;
        EXPECT_NEAR(Azimuth(sky), c.azimuth, 1e-9) << c.key << c.shift;
    }
}

// Letters set absolute directions: S, E, W and N set the azimuth, Z and H set the altitude, and
// each keeps the other coordinate. C asks the caller to read the clock, and an unhandled letter is
// passed on.
TEST(ViewKeys, LettersTurnTheViewAndTheTimePadStepsAndZooms) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    sky.Centre(20.0, 359.0);
    const struct {
        int key;
        double altitude, azimuth;
    } letters[] = {{'S', 20, 180}, {'E', 20, 90}, {'W', 20, 270}, {'N', 20, 0}, {'Z', 90, 0}, {'H', 0, 0}};
    for (const auto& letter : letters) {
        EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, letter.key), ViewKeyResult::Done);
        EXPECT_DOUBLE_EQ(Altitude(sky), letter.altitude) << static_cast<char>(letter.key);
        EXPECT_DOUBLE_EQ(Azimuth(sky), letter.azimuth) << static_cast<char>(letter.key);
    }
    EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, 'C'), ViewKeyResult::ReadClock);
    EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, 'Q'), ViewKeyResult::NotMine);

    // With the time-pad switch on, Left and Right step the time instead of panning, and Up and
    // Down zoom.
    sky.settings.displayFlags[DisplayFlag::cursorPadTimeZoom] = 1;
    EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyLeft), ViewKeyResult::StepBack);
    EXPECT_EQ(ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyRight), ViewKeyResult::StepForward);
    const double field = sky.view.state.fieldScale;
    ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyUp);
    EXPECT_NEAR(sky.view.state.fieldScale, field * 1.1, 1e-12);
    // Shift is pressed and not released, so the Down that follows zooms out twice: 1.1 × field,
    // divided by 1.1 twice, leaves field / 1.1.
    ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyShift);
    ViewKeyDown(sky.view, sky.settings, sky.windowDc, kKeyDown);
    EXPECT_NEAR(sky.view.state.fieldScale, field * 1.1 / 1.1 / 1.1, 1e-12);
}

// Magnification presets set their labels. Quick views change only their own coordinate, so from
// (20, 100) South keeps 20 and Zenith then keeps 180. Default restores the switches, the palette,
// 5 degrees up and field 0.4. A goto centres on the body, and a command the view does not own
// returns false.
TEST(ViewCommands, MagnificationsQuickViewsAndToggles) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    ASSERT_TRUE(RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdZoomOutFull));
    EXPECT_EQ(sky.view.state.magnificationLabel, 291);
    ASSERT_TRUE(RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdMagX100));
    EXPECT_EQ(sky.view.state.magnificationLabel, 100);
    RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdMagX50);
    EXPECT_EQ(sky.view.state.magnificationLabel, 50);

    sky.Centre(20.0, 100.0);
    const struct {
        int command;
        double altitude, azimuth;
    } views[] = {{kCmdQuickSouth, 20, 180}, {kCmdQuickZenith, 90, 180}, {kCmdQuickWest, 90, 270},
                 {kCmdQuickHorizon, 0, 270}, {kCmdQuickEast, 0, 90},     {kCmdQuickNorth, 0, 0}};
    for (const auto& v : views) {
        ASSERT_TRUE(RunViewCommand(sky.view, sky.settings, sky.windowDc, v.command));
        EXPECT_DOUBLE_EQ(Altitude(sky), v.altitude) << v.command;
        EXPECT_DOUBLE_EQ(Azimuth(sky), v.azimuth) << v.command;
    }

    RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdToggleOutlines);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::showOutlines], 1);
    RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdToggleInvert);
    EXPECT_EQ(sky.view.palette.colours.sky, gfx::kWhite) << "the palette follows the inversion";
    RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdQuickDefault);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::showOutlines], 0);
    EXPECT_EQ(sky.settings.displayFlags[DisplayFlag::invertColours], 0);
    EXPECT_EQ(sky.view.palette.colours.sky, PaletteColoursFor(kColourDisplayMode, false).sky);
    EXPECT_DOUBLE_EQ(Altitude(sky), 5.0);
    EXPECT_DOUBLE_EQ(sky.view.state.fieldScale, 0.4);

    EXPECT_TRUE(RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdGotoMars));
    EXPECT_NEAR(Altitude(sky), ToDegrees(sky.view.scene.bodies[BodyId::Mars].altitude), 1e-6);
    EXPECT_FALSE(RunViewCommand(sky.view, sky.settings, sky.windowDc, kCmdOrreryMode));
}

// The options sheet is refused in orrery mode. Once the sheet is accepted, its changes rebuild the
// palette and the catalogue positions, and the view is left not needing a render.
TEST(DisplayOptionsOutcome, TheOrreryRefusesTheSheetAndAcceptedChangesShow) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    EXPECT_TRUE(DisplayOptionsAllowed(sky.settings));
    sky.settings.displayFlags[DisplayFlag::orreryMode] = 1;
    EXPECT_FALSE(DisplayOptionsAllowed(sky.settings));
    sky.settings.displayFlags[DisplayFlag::orreryMode] = 0;

    // As the sheet leaves them: the inversion on, the Messier objects shown.
    sky.settings.displayFlags[DisplayFlag::invertColours] = 1;
    sky.settings.displayFlags[DisplayFlag::showMessier] = 1;
    ShowAcceptedDisplayOptions(sky.view, sky.settings, sky.windowDc, true);
    EXPECT_EQ(sky.view.palette.colours.sky, gfx::kWhite);
    EXPECT_NE(MessierAltitude(sky.view.scene.messier, 41), 0.0) << "positions recomputed for the new switches";
    EXPECT_FALSE(sky.view.state.needsRender);
}

}  // namespace
