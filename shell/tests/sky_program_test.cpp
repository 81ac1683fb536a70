/*
 * Tests the sky program's parts in process, without launching the binary. SkyFixture supplies a
 * view, settings and a window DC at a fixed clock, which the tests use for centring on a body,
 * presenting a frame and checking the calls Present makes to the shell. RunRenderMode is driven
 * through a CommandLine with a temporary device root, and the PNG and the device registry it
 * leaves behind are inspected. StartSkyProgram is always paired with StopSkyProgram against a
 * registry file holding junk. The view is built straight from a device root that has no star
 * catalogue, then drawn and torn down in the reverse order of its creation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/system/registry.h"
#include "shell/command_line.h"
#include "settings/settings_record.h"
#include "settings/settings_registry.h"
#include "settings/settings_view_centre.h"
#include "skyview/centre_on_body.h"
#include "skyview/palette.h"
#include "shell/sky_program.h"
#include "skyview/tests/sky_test_support.h"

namespace {

// Indexes just past the ten bodies (10, 11), a negative one and a very large one are refused, and
// the view's centre stays where it was. Only a real body index, here the Moon, moves the centre to
// that body's altitude converted to degrees.
TEST(CentreOnBody, OnlyTheTenBodiesAreTargets) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    const double altitude = Value(sky.view.state.centreAltitude);
    for (const int index : {10, 11, -1, 1 << 30}) {
        EXPECT_FALSE(CentreOnBody(sky.view.state, sky.view.scene.bodies, index)) << index;
        EXPECT_EQ(Value(sky.view.state.centreAltitude), altitude) << index;
    }
    ASSERT_TRUE(CentreOnBody(sky.view.state, sky.view.scene.bodies, static_cast<int>(BodyId::Moon)));
    EXPECT_NEAR(Value(sky.view.state.centreAltitude), ToDegrees(sky.view.scene.bodies[BodyId::Moon].altitude), 1e-9);
}

TEST(Present, CopiesTheCentreIntoTheSettings) {
    SkyFixture sky(Clock(2026, 1, 15, 21));
    // Azimuth 123.75 is split into 123 degrees and 0.75 × 60 = 45 minutes. Altitude -0.5 is read
    // back through ViewCentreAltitude rather than from raw fields.
    sky.Centre(-0.5, 123.75);
    sky.Render();
    EXPECT_EQ(sky.settings.viewAzimuthDegrees, 123);
    EXPECT_EQ(sky.settings.viewAzimuthMinutes, 45);
    EXPECT_NEAR(ViewCentreAltitude(sky.settings), -0.5, 1e-9);
    // Render clears needsRender, so a Present right after it would not draw again.
    EXPECT_FALSE(sky.view.state.needsRender);
}

// What Present asks of the shell: the full-screen request every time, the wait cursor
// only around a render and only with hourglassCursor on.
TEST(Present, AsksTheShellForFullScreenAndTheWaitCursorAroundARender) {
    // Each shell callback records whether needsRender was still set when it ran. The strings
    // therefore show whether the wait cursor came before the render and the restore after it.
    SkyFixture sky(Clock(2026, 1, 15, 21));
    std::vector<std::string> requests;
    sky.view.shell.hideTaskbarAndInputPanel = [&] { requests.emplace_back("full screen"); };
    sky.view.shell.showWaitCursor = [&] {
        requests.emplace_back(sky.view.state.needsRender ? "wait before render" : "wait after render");
    };
    sky.view.shell.restoreCursor = [&] {
        requests.emplace_back(sky.view.state.needsRender ? "restore before render" : "restore after render");
    };
    struct Case {
        bool hourglass;
        bool needsRender;
        std::vector<std::string> expected;
    };
    // Only hourglass on with a render pending adds the cursor pair. The full-screen request
    // appears in all three cases.
    const Case cases[] = {
        {true, true, {"full screen", "wait before render", "restore after render"}},
        {true, false, {"full screen"}},
        {false, true, {"full screen"}},
    };
    for (const Case& c : cases) {
        requests.clear();
        // The flag is rewritten on each pass because the same fixture is reused for all three
        // cases.
        sky.settings.displayFlags[DisplayFlag::hourglassCursor] = c.hourglass ? 1 : 0;
        sky.view.state.needsRender = c.needsRender;
        Present(sky.view, sky.settings, sky.windowDc);
        EXPECT_EQ(requests, c.expected) << "hourglass " << c.hourglass << ", render " << c.needsRender;
    }
}

// A headless render with an explicit centre and field scale. The PNG must have the device screen's
// 240×320 size, the centre must be copied into the settings' view fields, and stars must be found
// in the picture.
TEST(RenderMode, WritesTheDeviceScreenAsPng) {
    platform::testing::TempFolder folder;
    const std::string png = (folder.path() / "sky.png").string();
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.renderPath = png;
    // The device root is a folder inside the temporary folder, so the run makes its own device
    // there.
    commandLine.deviceRoot = (folder.path() / "device").string();
    commandLine.centre = CentreRequest{35, 180};
    commandLine.fieldScale = 0.3;
    Settings settings;
    ApplyDefaultSettings(settings);
    ASSERT_EQ(RunRenderMode(commandLine, Clock(2026, 1, 15, 21), settings), 0);
    const std::optional<gfx::Surface> written = gfx::ReadPng(png);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 240);
    EXPECT_EQ(written->height, 320);
    EXPECT_EQ(settings.viewAltitudeDegrees, 35);
    EXPECT_EQ(settings.viewAzimuthDegrees, 180);
    // The provisioned catalogue was found: stars are drawn (white on the blue night sky).
    EXPECT_GT(CountPixels(*written, {0, 60, 240, 260}, [](gfx::Colour p) { return p == gfx::kWhite; }), 20);
}

// The file holds the screen as the user sees it: only shades of red in red mode (the
// complemented texts and coloured stars included), the palette's own colours otherwise.
TEST(RenderMode, WritesTheScreenAsShownInEachColourMode) {
    // A pixel counts as a red shade when its green and blue parts are both zero. Black counts too.
    const auto isRedShade = [](gfx::Colour p) { return gfx::GreenOf(p) == 0 && gfx::BlueOf(p) == 0; };
    // A fresh temporary folder and fresh settings for each mode keep one mode's files and device
    // out of the next.
    for (const int colourMode : {kColourDisplayMode, kStandardMode, kRedMode}) {
        platform::testing::TempFolder folder;
        CommandLine commandLine;
        commandLine.renderPath = (folder.path() / "sky.png").string();
        commandLine.deviceRoot = (folder.path() / "device").string();
        commandLine.centre = CentreRequest{10, 100};
        Settings settings;
        ApplyDefaultSettings(settings);
        settings.colourMode = static_cast<int16_t>(colourMode);
        // Labels, coloured stars, the Milky Way, the grid and the time-and-position text are all
        // switched on, so every kind of drawing is tested against the red-only rule.
        for (DisplayFlag flag : {DisplayFlag::showLabels, DisplayFlag::colourStars, DisplayFlag::showMilkyWay,
                                 DisplayFlag::showGrid, DisplayFlag::showTimeAndPosition})
            settings.displayFlags[flag] = 1;
        ASSERT_EQ(RunRenderMode(commandLine, Clock(2026, 1, 15, 21), settings), 0) << colourMode;
        const std::optional<gfx::Surface> written = gfx::ReadPng(*commandLine.renderPath);
        ASSERT_TRUE(written) << colourMode;
        // The whole screen is counted. In red mode all 76800 pixels must be red shades, and in the
        // other modes more than 1000 pixels must have some green or blue.
        const int redShades = CountPixels(*written, {0, 0, 240, 320}, isRedShade);
        if (colourMode == kRedMode)
            EXPECT_EQ(redShades, 240 * 320);
        else
            EXPECT_LT(redShades, 240 * 320 - 1000) << colourMode;
    }
}

// After a render run, the device registry holds the settings record packed at exit. Unpacking it
// must give back the latitude set here, the last frame's centre and the clock's year.
TEST(ProgramExit, WritesTheSettingsRecordToTheDeviceRegistry) {
    platform::testing::TempFolder folder;
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.renderPath = (folder.path() / "sky.png").string();
    commandLine.deviceRoot = (folder.path() / "device").string();
    commandLine.centre = CentreRequest{-0.5, 200};
    Settings settings;
    ApplyDefaultSettings(settings);
    settings.latitude = -33.9;
    ASSERT_EQ(RunRenderMode(commandLine, Clock(2026, 1, 15, 21), settings), 0);

    // The registry is opened at the same device root the run used, under the platform's registry
    // file name.
    platform::Registry registry =
        platform::Registry::Open(folder.path() / "device" / std::string(platform::kRegistryFileName));
    const auto value = registry.QueryValue(platform::RegistryRoot::LocalMachine, std::string(kSettingsRegistryKey),
                                           std::string(kSettingsRegistryValue));
    ASSERT_TRUE(value.ok());
    // get_if returns null when the stored value is not a byte vector, which the next assertion
    // turns into a failure.
    const auto* bytes = std::get_if<std::vector<uint8_t>>(&*value);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->size(), 96u);
    // The record as packed at exit: the place, and the centre of the last frame.
    Settings restored;
    // The raw bytes fill restored.record, and UnpackSettings then derives the named fields and the
    // civil time from it.
    std::copy(bytes->begin(), bytes->end(), restored.record.bytes.begin());
    CivilDateTime civil;
    UnpackSettings(restored, civil);
    EXPECT_DOUBLE_EQ(restored.latitude, -33.9);
    EXPECT_NEAR(ViewCentreAltitude(restored), -0.5, 1e-9);
    EXPECT_EQ(restored.viewAzimuthDegrees, 200);
    EXPECT_EQ(civil.year, 2026);
}

// A registry file holding plain text must not stop the program. Start still succeeds, and Stop
// writes a message naming the file. The broken file is renamed with a ".corrupt-" suffix, and a
// fresh registry that loads without problem receives the settings.
TEST(ProgramExit, ReportsAnUnreadableRegistryAndStillSaves) {
    platform::testing::TempFolder folder;
    const std::filesystem::path device = folder.path() / "device";
    std::filesystem::create_directories(device);
    const std::filesystem::path registryFile = device / std::string(platform::kRegistryFileName);
    std::ofstream(registryFile) << "this is not a registry\n";
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.deviceRoot = device.string();
    Settings settings;
    ApplyDefaultSettings(settings);
    // Start and Stop are called directly with a seeded Random and an ostringstream, so the
    // messages can be read afterwards.
    SkyProgram program;
    platform::Random random(1);
    std::ostringstream messages;
    ASSERT_TRUE(StartSkyProgram(program, commandLine, Clock(2026, 1, 15, 21), settings, random, messages));
    StopSkyProgram(program, settings, messages);
    EXPECT_NE(messages.str().find("registry.txt"), std::string::npos) << messages.str();
    // The broken file was kept aside and a fresh registry holds the settings.
    bool keptAside = false;
    // Only the file-name prefix is checked, because the rest of the kept-aside name is not fixed.
    for (const auto& entry : std::filesystem::directory_iterator(device))
        keptAside |= entry.path().filename().string().starts_with("registry.txt.corrupt-");
    EXPECT_TRUE(keptAside);
    platform::Registry registry = platform::Registry::Open(registryFile);
    // LoadProblem is empty only when the file now on disk parses as a registry.
    EXPECT_TRUE(registry.LoadProblem().empty());
    EXPECT_TRUE(registry.QueryValue(platform::RegistryRoot::LocalMachine, std::string(kSettingsRegistryKey),
                                    std::string(kSettingsRegistryValue)).ok());
}

// A device started before whose catalogue was removed: the message, and a sky without stars.
TEST(ViewStartup, MissingCatalogueIsReportedAndTheSkyStillDrawn) {
    // The device root gets a Windows folder but no star catalogue. Building the view must return
    // exactly one message, the missing star data, and the first update and Present must still
    // complete a render.
    platform::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Windows");
    const platform::MachineRoot device{folder.path(), platform::MachineKind::Device};
    Settings settings;
    ApplyDefaultSettings(settings);
    // A 240×320 bitmap selected into a memory DC stands in for the window the view draws into.
    const gfx::Handle bitmap = gfx::CreateBitmap(240, 320);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    SkyView view;
    platform::Random random(1);
    const std::vector<std::string> messages = ConstructSkyView(view, settings, dc, device, Clock(2026, 1, 15, 21), random);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kStarDataMissingMessage);
    InitialUpdate(view, settings);
    Present(view, settings, dc);
    EXPECT_FALSE(view.state.needsRender);
    // The view is destroyed first, then the DC, then the bitmap, the reverse of the order they
    // were made.
    DestroySkyView(view);
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
}

}  // namespace
