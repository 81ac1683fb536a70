// gpsd through gpsfake, replaying NMEA logs on a free loopback port.
#include <gtest/gtest.h>

#include "field/gps_fix.h"
#include "field/tests/server_process.h"

namespace {

using field::GpsOutcome;
using field_test::FreeLoopbackPort;
using field_test::ServerProcess;

// The directory of the replayed NMEA logs, given to the build as FIELD_TEST_DATA_DIR.
const std::string kData = FIELD_TEST_DATA_DIR;
constexpr int kFixTimeoutMs = 10'000;

// The log is played over and over, so that a client that comes late under load still meets a fix.
ServerProcess StartGpsFake(int port, const std::string& log) {
    // Passing the port to ServerProcess makes construction wait up to 10 s until gpsd answers on
    // it.
    return ServerProcess({"gpsfake", "-q", "-c", "0.1", "-P", std::to_string(port), kData + "/" + log}, port);
}

TEST(GpsFix, ReadsThePlaceAndTheTimeOfTheReplayedFix) {
    const int port = FreeLoopbackPort();
    ServerProcess gpsd = StartGpsFake(port, "fix_paris.nmea");
    const std::atomic<bool> cancelled{false};
    // cancelled stays false, so only a fix, an error or the 10 s timeout ends this read.
    const auto outcome = field::ReadGpsFix({"127.0.0.1", port}, true, kFixTimeoutMs, cancelled);
    ASSERT_TRUE(outcome.has_value());
    ASSERT_EQ(outcome->kind, GpsOutcome::Kind::Fix) << outcome->message;
    // 48 51.4000 N, 2 21.0500 E: 48 51' 24", 2 21' 03".
    EXPECT_NEAR(outcome->fix.latitudeDegrees, 48.0 + 51.4 / 60.0, 1e-7);
    EXPECT_NEAR(outcome->fix.longitudeDegrees, 2.0 + 21.05 / 60.0, 1e-7);
    ASSERT_TRUE(outcome->fix.hasTime);
    // 2026-12-14 21:30:30 UTC is the log's first time; the fix's time is one of its seconds.
    constexpr std::time_t kFirst = 1797283830;
    // The log is replayed, so any of its first 30 seconds may be the fix's time.
    EXPECT_GE(outcome->fix.utcSeconds, kFirst);
    EXPECT_LT(outcome->fix.utcSeconds, kFirst + 30);
}

TEST(GpsFix, NoServerAndNoFixAreToldApart) {
    const std::atomic<bool> cancelled{false};
    const int unused = FreeLoopbackPort();
    // Nothing was started on this free port, so the connection fails; the outcome must be
    // NoServer, not NoFix, and its message must name the port.
    const auto none = field::ReadGpsFix({"127.0.0.1", unused}, false, kFixTimeoutMs, cancelled);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->kind, GpsOutcome::Kind::NoServer);
    EXPECT_NE(none->message.find(std::to_string(unused)), std::string::npos);

    const int port = FreeLoopbackPort();
    ServerProcess gpsd = StartGpsFake(port, "no_fix.nmea");
    // This log never gives a fix, so the 1500 ms timeout ends the wait on a server that does
    // answer.
    const auto noFix = field::ReadGpsFix({"127.0.0.1", port}, false, 1500, cancelled);
    ASSERT_TRUE(noFix.has_value());
    EXPECT_EQ(noFix->kind, GpsOutcome::Kind::NoFix);
}

TEST(GpsFix, ACancelledReaderEndsSoonWithoutAnOutcome) {
    const int port = FreeLoopbackPort();
    ServerProcess gpsd = StartGpsFake(port, "no_fix.nmea");
    std::atomic<int> outcomes{0};
    const auto start = std::chrono::steady_clock::now();
    {
        // Leaving the block destroys the reader 300 ms in, far short of its 60 s timeout; the
        // whole block must finish within 3 s and the callback must never run.
        field::GpsReader reader({"127.0.0.1", port}, false, 60'000, [&](const GpsOutcome&) { ++outcomes; });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(outcomes, 0);
}

TEST(GpsFix, AddressesParse) {
    // Empty text keeps every default, here port 2947.
    EXPECT_EQ(field::ParseGpsAddress("")->port, 2947);
    EXPECT_EQ(field::ParseGpsAddress("sky.local:3000")->host, "sky.local");
    EXPECT_EQ(field::ParseGpsAddress("sky.local:3000")->port, 3000);
    // An empty host before the colon keeps "localhost".
    EXPECT_EQ(field::ParseGpsAddress(":3000")->host, "localhost");
    // Port 0 and port 70000 are out of range, and "x1" is not a number.
    EXPECT_FALSE(field::ParseGpsAddress("host:0"));
    EXPECT_FALSE(field::ParseGpsAddress("host:70000"));
    EXPECT_FALSE(field::ParseGpsAddress("host:x1"));
}

}  // namespace
