// The program with a real INDI server (the simulated mount) and gpsd (gpsfake), each started
// here on a free loopback port and stopped again; every wait is bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "field/tests/server_process.h"
#include "platform/gfx/png_io.h"
#include "shell/tests/app_run.h"

namespace {

using namespace app_testing;
using field_test::FreeLoopbackPort;
using field_test::ServerProcess;

// Vega's catalogue place, typed into Goto RA/Dec: 18h 36m 56s, +38 47' 01".
constexpr const char* kGotoVega =
    "command 32779\n"
    "type 1041 18\ntype 1043 36\ntype 1045 56\n"
    "type 1047 38\ntype 1049 47\ntype 1051 1\n"
    "ok\n";
// Passed as the fixed clock of every telescope run, so screens and dumped places can be compared
// between runs.
constexpr const char* kSummerNight = "2026-07-15 23:00:00";  // Vega high over the default place
// The middle of the 240×320 screen.
constexpr int kCentreX = 120, kCentreY = 160;
// With kSearch 24, the window searched is 49×49 pixels, from 96 to 144 across and from 136 to 184
// down.
constexpr int kSearch = 24;  // pixels around the centre where the star and the reticle are looked for

// The average position of the matched pixels. count is 0 when nothing matched, and x and y then
// stay 0.
struct PixelCentre {
    double x = 0.0, y = 0.0;
    int count = 0;
};

// The middle of the pixels near the centre where two screens differ: the reticle drawn
// over the same sky.
PixelCentre DifferenceCentre(const gfx::Surface& without, const gfx::Surface& with) {
    // Sums the coordinates of every pixel in the window that differs between the two screens, then
    // divides by the count. For example, differences at (119,160) and (121,160) give (120,160).
    // With no differences the result is (0,0), so callers check count first.
    PixelCentre c;
    for (int y = kCentreY - kSearch; y <= kCentreY + kSearch; ++y)
        for (int x = kCentreX - kSearch; x <= kCentreX + kSearch; ++x)
            if (gfx::SurfacePixel(without, x, y) != gfx::SurfacePixel(with, x, y)) {
                c.x += x, c.y += y, ++c.count;
            }
    if (c.count > 0) c.x /= c.count, c.y /= c.count;
    return c;
}

// The middle of the brightest pixels near the centre: the star.
PixelCentre BrightCentre(const gfx::Surface& screen) {
    // Makes two passes over the window. The first finds the highest sum of red, green and blue,
    // and the second averages the position of every pixel at exactly that level, so a flat bright
    // disc gives its middle.
    int brightest = 0;
    const auto level = [&](int x, int y) {
        const gfx::Colour p = gfx::SurfacePixel(screen, x, y);
        return gfx::RedOf(p) + gfx::GreenOf(p) + gfx::BlueOf(p);
    };
    for (int y = kCentreY - kSearch; y <= kCentreY + kSearch; ++y)
        for (int x = kCentreX - kSearch; x <= kCentreX + kSearch; ++x) brightest = std::max(brightest, level(x, y));
    PixelCentre c;
    for (int y = kCentreY - kSearch; y <= kCentreY + kSearch; ++y)
        for (int x = kCentreX - kSearch; x <= kCentreX + kSearch; ++x)
            if (level(x, y) == brightest) c.x += x, c.y += y, ++c.count;
    if (c.count > 0) c.x /= c.count, c.y /= c.count;
    return c;
}

// The constructor takes a free loopback port and starts indiserver with the telescope simulator on
// it. The path passed with -u is named after the port, so each fixture gets its own. port_ is
// declared before server_, so it is set before server_'s initialiser reads it.
class TelescopeRun : public AppRun {
protected:
    TelescopeRun()
        : port_(FreeLoopbackPort()),
          server_({"indiserver", "-u", "/tmp/noctaris-test-indi-" + std::to_string(port_), "-p", std::to_string(port_), "indi_simulator_telescope"}, port_) {}

    // Builds the --telescope argument for the port this fixture's server listens on.
    std::string Telescope() const { return "--telescope 127.0.0.1:" + std::to_string(port_); }

    int port_;
    ServerProcess server_;
};

// The first screenshot is taken right after the goto is typed, before the slew has started. The
// waits are bounded: up to 10 s for the slew to start and up to 120 s for it to settle. The star's
// place on the first screen is then compared with the middle of what changed on the second.
TEST_F(TelescopeRun, SlewsToVegaAndTheReticleLandsOnTheStar) {
    const ProgramRun run = Run(std::string(kStartup) + kGotoVega +
                                   "screenshot star.png\n"
                                   "await 10000 Telescope slewing\n"
                                   "await 120000 Telescope settled\n"
                                   "screenshot slew.png\n"
                                   "dump slew.json\n",
                               Telescope(), kSummerNight);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string text = SkyText("slew.json");
    // Only the first digit of the seconds is checked, so the scope's reported RA may differ from
    // the typed 56 s by a few seconds.
    EXPECT_TRUE(Shows(text, "Scope RA 18:36:5")) << text;
    EXPECT_TRUE(Shows(text, "Dec +38:47")) << text;
    const auto star = gfx::ReadPng(File("star.png").string());
    const auto slew = gfx::ReadPng(File("slew.png").string());
    ASSERT_TRUE(star && slew);
    const PixelCentre starPixel = BrightCentre(*star);
    // The reticle is found as the difference between the screens, so a slew that also moved the
    // sky would make this centre meaningless.
    const PixelCentre reticle = DifferenceCentre(*star, *slew);
    // More than 20 differing pixels are needed, so noise of a few pixels is not taken for the
    // reticle.
    ASSERT_GT(reticle.count, 20) << "no reticle near the centre";
    EXPECT_NEAR(reticle.x, starPixel.x, 2.0);
    EXPECT_NEAR(reticle.y, starPixel.y, 2.0);
}

// Abort stops the slew, Sync puts the mount on the centre at once: the reticle is drawn on
// the centred star in every colour mode (each on a fresh mount).
class TelescopeColourRun : public TelescopeRun, public ::testing::WithParamInterface<int> {};

// Runs once per colour mode, each on a fresh simulator from the fixture. The first of the two menu
// commands is sent once slewing starts and the second once the mount has settled. The reticle must
// then lie within 2 pixels of the screen centre.
TEST_P(TelescopeColourRun, AbortThenSyncPutTheReticleOnTheCentre) {
    const std::string mode = std::to_string(GetParam());
    const ProgramRun run = Run(std::string(kStartup) + kGotoVega +
                                   "screenshot before.png\n"
                                   "await 10000 Telescope slewing\n"
                                   "command 33003\n"
                                   "await 10000 Telescope settled\n"
                                   "command 33002\n"
                                   "await 10000 Scope RA 18:36:56 Dec +38:47\n"
                                   "screenshot synced.png\n",
                               Telescope() + " --set colourMode=" + mode, kSummerNight);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto before = gfx::ReadPng(File("before.png").string());
    const auto synced = gfx::ReadPng(File("synced.png").string());
    ASSERT_TRUE(before && synced);
    const PixelCentre reticle = DifferenceCentre(*before, *synced);
    ASSERT_GT(reticle.count, 20);
    EXPECT_NEAR(reticle.x, kCentreX, 2.0);
    EXPECT_NEAR(reticle.y, kCentreY, 2.0);
}

// Modes 0, 1 and 2 match the colourMode range the program accepts.
INSTANTIATE_TEST_SUITE_P(ColourModes, TelescopeColourRun, ::testing::Values(0, 1, 2));

// Tools, Telescope...: host and port, Connect lists the simulator, choosing it connects the
// mount (the reticle's line appears), Disconnect lets it go.
TEST_F(TelescopeRun, TheTelescopeDialogConnectsAndDisconnects) {
    // No --telescope argument is given, so the connection is made only through the dialog, with
    // the fixture's port typed in. After the run connects, "Scope RA" must appear in the first
    // dump and be gone from the second, taken after Disconnect.
    const ProgramRun run = Run(std::string(kStartup) +
                                   "command 33004\n"
                                   "type 3201 127.0.0.1\n"
                                   "type 3202 " + std::to_string(port_) + "\n"
                                   "click 3203\n"
                                   "await 10000 Choose the mount.\n"
                                   "select 3205 0\n"
                                   "await 10000 Scope RA\n"
                                   "screenshot telescope_dialog.png\n"
                                   "ok\n"
                                   "dump connected.json\n"
                                   "command 33004\n"
                                   "click 3204\n"
                                   "expect-text Not connected.\n"
                                   "ok\n"
                                   "dump disconnected.json\n",
                               "", kSummerNight);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shows(SkyText("connected.json"), "Scope RA"));
    EXPECT_FALSE(Shows(SkyText("disconnected.json"), "Scope RA"));
}

// The object is found by typing its name in lower case. The mount's RA must match the place of
// date, whose minute is one higher than the catalogue's, not the catalogue place kGotoVega types.
TEST_F(TelescopeRun, FindSlewsTheMountToTheObjectsPlaceOfDate) {
    const ProgramRun run = Run(std::string(kStartup) + "command 32910\ntype 1190 vega\nok\n"
                                   "await 10000 Telescope slewing\n"
                                   "await 120000 Telescope settled\n"
                                   "dump found.json\n",
                               Telescope(), kSummerNight);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Vega's apparent place in July 2026, some 56 seconds of time east of its catalogue place.
    const std::string text = SkyText("found.json");
    EXPECT_TRUE(Shows(text, "Scope RA 18:37:5")) << text;
    EXPECT_TRUE(Shows(text, "Dec +38:4")) << text;
}

// A hold offers to slew the mount there, and Goto Alt/Az slews it too; centred on the mount
// afterwards, the view looks where it looked before "Centre on Telescope".
TEST_F(TelescopeRun, SlewHereAndGotoAltAzAimAtTheViewsPlace) {
    // For each way of aiming, the view's centre before the slew is compared with the centre after
    // the centre-on-telescope command, to 0.05 degree.
    const struct {
        const char* name;
        const char* aim;
    } cases[] = {
        {"hold at the start's north, five degrees up", "hold 120 160\nexpect-text Slew the telescope here?\nanswer yes\n"},
        {"Goto Alt/Az 60 120", "command 32778\ntype 1030 60\ntype 1033 120\nok\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Run(std::string(kStartup) + c.aim +
                                       "dump before.json\n"
                                       "await 10000 Telescope slewing\n"
                                       "await 120000 Telescope settled\n"
                                       "command 33001\ndump after.json\n",
                                   Telescope(), kSummerNight);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::optional<CentreText> before = ParseCentre(SkyText("before.json"));
        const std::optional<CentreText> after = ParseCentre(SkyText("after.json"));
        ASSERT_TRUE(before && after) << SkyText("after.json");
        EXPECT_NEAR(after->altitude, before->altitude, 0.05);
        // remainder folds the azimuth difference into -180..180, so 359.98 against 0.01 gives
        // -0.03 rather than 359.97.
        EXPECT_NEAR(std::remainder(after->azimuth - before->azimuth, 360.0), 0.0, 0.05);
    }
}

// An altitude of -20 is below the horizon. The program shows the message, and the dump afterwards
// must still show the mount settled.
TEST_F(TelescopeRun, AnObjectBelowTheHorizonIsNotSlewedTo) {
    const ProgramRun run = Run(std::string(kStartup) +
                                   "command 32778\ntype 1030 -20\nok\n"
                                   "expect-text The object is below the horizon: the telescope is not slewed.\n"
                                   "answer ok\n"
                                   "dump after.json\n",
                               Telescope(), kSummerNight);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shows(SkyText("after.json"), "Telescope settled"));
}

// The program runs on its own thread while the main thread stops the server 6 s in. The script
// allows 20 s for the closed-connection message. run is written by the thread and read only after
// join, so there is no concurrent access.
TEST_F(TelescopeRun, AServerStoppedMidSlewGivesAMessageAndTheReticleGoes) {
    ProgramRun run;
    std::thread program([&] {
        run = Run(std::string(kStartup) + kGotoVega +
                      "await 10000 Telescope slewing\n"
                      "await 20000 The telescope server closed the connection.\n"
                      "answer ok\n"
                      "dump after.json\n",
                  Telescope(), kSummerNight);
    });
    // The slew from the mount's home takes longer than this; the script waits for it to start.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    server_.Stop();
    program.join();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string text = SkyText("after.json");
    // "Scope RA" gone from the dump means the reticle's readout went with the connection. The dump
    // must still exist, so the program kept running.
    EXPECT_FALSE(Shows(text, "Scope RA")) << text;
    EXPECT_FALSE(text.empty());
}

// Nothing is started on the free port, so the connection at startup fails. The run ends with
// status 2 and a message naming the option and the port.
TEST_F(AppRun, ATelescopeThatDoesNotAnswerEndsTheStartWithCode2) {
    const int port = FreeLoopbackPort();
    const ProgramRun run = Run("", "--telescope 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Shows(run.output, "--telescope: No telescope server answers at 127.0.0.1:" + std::to_string(port)))
        << run.output;
}

// The place and the clock from gpsfake replaying a fix at 48 51' 24" N, 2 21' 03" E on
// 2026-12-14 from 21:30:30 UTC.
TEST_F(AppRun, PlaceAndClockComeFromTheGpsFix) {
    // gpsfake replays the log on a free port. The expected latitude 48.85666666 is 48 + 51/60 +
    // 24/3600, and the longitude 2.35083333 is 2 + 21/60 + 3/3600.
    const int port = FreeLoopbackPort();
    ServerProcess gpsd({"gpsfake", "-q", "-c", "0.1", "-P", std::to_string(port),
                        std::string(NOCTARIS_SOURCE_DIR) + "/field/tests/fix_paris.nmea"},
                       port);
    // TZ=UTC fixes the host's zone for this run. Only the output's first 300 characters are
    // printed on failure.
    const ProgramRun run = RunCommand("TZ=UTC " + Quote(NOCTARIS_PROGRAM) + " --device-root " + Quote(Device().string()) +
                                      " --ephemeris --place gps --clock gps --gps 127.0.0.1:" + std::to_string(port));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shows(run.output, "\"place\":{\"latitude\":48.85666666")) << run.output.substr(0, 300);
    EXPECT_TRUE(Shows(run.output, "\"longitude\":2.35083333")) << run.output.substr(0, 300);
    EXPECT_TRUE(Shows(run.output, "\"universal\":\"2026-12-14T21:30:")) << run.output.substr(0, 300);
}

// Nothing answers on the port, so --clock gps cannot be met. The start ends with status 2 and a
// message naming the option and the port.
TEST_F(AppRun, NoGpsEndsTheStartWithCode2) {
    const int port = FreeLoopbackPort();
    const ProgramRun run = RunCommand(Quote(NOCTARIS_PROGRAM) + " --device-root " + Quote(Device().string()) +
                                      " --ephemeris --clock gps --gps 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Shows(run.output, "--clock gps: No GPS server (gpsd) answers at 127.0.0.1:" + std::to_string(port)))
        << run.output;
}

}  // namespace

namespace {

using namespace app_testing;
using field_test::FreeLoopbackPort;
using field_test::ServerProcess;

// The text a control of the dump shows, by its id.
std::string ControlText(const std::string& dump, int id) {
    // The key must match the dump's spacing exactly. The text is cut at the next double quote. A
    // missing id returns a placeholder naming the id, so a failed comparison shows which control
    // was absent.
    const std::string key = "\"id\": " + std::to_string(id) + ", \"text\": \"";
    const std::size_t at = dump.find(key);
    if (at == std::string::npos) return "(no control " + std::to_string(id) + ")";
    const std::size_t text = at + key.size();
    return dump.substr(text, dump.find('"', text) - text);
}

// StartGpsFake must run before Gps(), which otherwise builds the argument with port 0.
// NoGpsdIsToldInAMessage sets port_ itself and starts no server, so gpsd_ stays empty there.
class GpsRun : public AppRun {
protected:
    void StartGpsFake(const std::string& log) {
        port_ = FreeLoopbackPort();
        gpsd_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{"gpsfake", "-q", "-c", "0.1", "-P", std::to_string(port_),
                                     std::string(NOCTARIS_SOURCE_DIR) + "/field/tests/" + log},
            port_);
    }
    std::string Gps() const { return "--gps 127.0.0.1:" + std::to_string(port_); }

    int port_ = 0;
    std::unique_ptr<ServerProcess> gpsd_;
};

// Set Location's From GPS: the fix at 48 51' 24" N, 2 21' 03" E fills the fields to the
// second of arc and sets the markers; the zone stays.
TEST_F(GpsRun, SetLocationFromGpsFillsThePlaceToTheSecond) {
    // The script waits up to 60 s for "48" to appear, then checks each place field against the
    // fix's degrees, minutes and seconds and the two hemisphere markers. One control must keep the
    // text it had before the click.
    StartGpsFake("fix_paris.nmea");
    const ProgramRun run = Run("ok\nanswer ok\ncancel\n"
                               "dump before.json\n"
                               "click 3103\n"
                               "await 60000 48\n"
                               "dump after.json\n"
                               "screenshot from_gps.png\n"
                               "cancel\n",
                               Gps());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string after = Read("after.json");
    EXPECT_EQ(ControlText(after, 1018), "48");
    EXPECT_EQ(ControlText(after, 1015), "51");
    EXPECT_EQ(ControlText(after, 1013), "24");
    EXPECT_EQ(ControlText(after, 1007), "2");
    EXPECT_EQ(ControlText(after, 1008), "21");
    EXPECT_EQ(ControlText(after, 1011), "3");
    EXPECT_EQ(ControlText(after, 1087), "N");
    EXPECT_EQ(ControlText(after, 1088), "E");
    EXPECT_EQ(ControlText(after, 1022), ControlText(Read("before.json"), 1022));  // the zone
}

// The log has no fix, so the dialog must show its waiting text within 5 s. After cancel, the two
// place fields checked keep the text they had before the click.
TEST_F(GpsRun, WithoutAFixTheDialogWaitsAndCancelLeavesTheFieldsAlone) {
    StartGpsFake("no_fix.nmea");
    const ProgramRun run = Run("ok\nanswer ok\ncancel\n"
                               "dump before.json\n"
                               "click 3103\n"
                               "await 5000 Waiting for a GPS fix...\n"
                               "screenshot waiting.png\n"
                               "cancel\n"
                               "dump after.json\n"
                               "cancel\n",
                               Gps());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ControlText(Read("after.json"), 1018), ControlText(Read("before.json"), 1018));
    EXPECT_EQ(ControlText(Read("after.json"), 1013), ControlText(Read("before.json"), 1013));
}

// Set Time and Date's From GPS: the device clock and the fields take the fix's time, to the
// second (the log's first time with a date: 2026-12-14 21:30:30 UTC, on a UTC host).
TEST_F(GpsRun, SetTimeFromGpsTakesTheFixTime) {
    // The starting clock is set to a different date, so every checked field must come from the
    // fix. TZ=UTC is passed for the run, so the fields show the fix's UTC time.
    StartGpsFake("fix_paris.nmea");
    const ProgramRun run = Run("ok\nanswer ok\n"
                               "click 3104\n"
                               "await 60000 14\n"
                               "dump after.json\n"
                               "screenshot time_from_gps.png\n"
                               "cancel\ncancel\n",
                               Gps(), "2025-03-01 10:00:00", "TZ=UTC");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string after = Read("after.json");
    EXPECT_EQ(ControlText(after, 1020), "21");
    EXPECT_EQ(ControlText(after, 1006), "30");
    EXPECT_EQ(ControlText(after, 1014), "14");
    EXPECT_EQ(ControlText(after, 1015), "12");
    EXPECT_EQ(ControlText(after, 1013), "2026");
    // Only a range is checked, because the fix's time moves as gpsfake replays the log.
    const int second = std::atoi(ControlText(after, 1004).c_str());
    EXPECT_GE(second, 30);  // one of the log's seconds
    EXPECT_LT(second, 60);
}

// port_ is set to a free port with no gpsd started on it. The missing server is reported in a
// message and the program still ends with status 0.
TEST_F(GpsRun, NoGpsdIsToldInAMessage) {
    port_ = FreeLoopbackPort();
    const ProgramRun run = Run("ok\nanswer ok\ncancel\n"
                               "click 3103\n"
                               "await 5000 No GPS server (gpsd) answers at 127.0.0.1:" + std::to_string(port_) + "\n"
                               "answer ok\n"
                               "cancel\n",
                               Gps());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
