// The mount through a real INDI server running the simulated telescope on a free loopback port.
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>

#include "field/mount_link.h"
#include "field/tests/server_process.h"

namespace {

using field::MountEvent;
using field::MountPointing;
using field_test::FreeLoopbackPort;
using field_test::ServerProcess;

// The tolerance for a settled position: one arcminute, 0.016667 degrees.
constexpr double kArcminuteDegrees = 1.0 / 60.0;
// Vega, equatorial of date, about 2026.
constexpr double kVegaRaHours = 18.6187;
constexpr double kVegaDecDegrees = 38.8047;

double Separation(double ra1Hours, double dec1, double ra2Hours, double dec2) {
    return field::SeparationDegrees(ra1Hours, dec1, ra2Hours, dec2);
}

// The events as the program's loop would see them, with bounded waits for a condition.
class EventLog {
public:
    // Notifying wakes every WaitFor, whose predicate then rescans the unseen events.
    void Add(const MountEvent& event) {
        const std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(event);
        changed_.notify_all();
    }
    template <typename Predicate>
    std::optional<MountEvent> WaitFor(Predicate matches, int timeoutMs) {
        std::unique_lock<std::mutex> lock(mutex_);
        std::optional<MountEvent> found;
        // Scans only the events after seen_ and moves seen_ to one past the match. Each event is
        // therefore matched at most once, and the events skipped before it are never looked at
        // again. With timeoutMs 0 it checks only what has already arrived.
        changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (size_t i = seen_; i < events_.size(); ++i) {
                if (matches(events_[i])) {
                    found = events_[i];
                    seen_ = i + 1;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<MountEvent> events_;
    size_t seen_ = 0;
};

// Accepts only settled Pointing events (not slewing), so positions passed during a slew never
// match.
auto PointingNear(double raHours, double decDegrees, double toleranceDegrees) {
    return [=](const MountEvent& e) {
        return e.kind == MountEvent::Kind::Pointing && !e.pointing.slewing &&
               Separation(e.pointing.rightAscensionHours, e.pointing.declinationDegrees, raHours, decDegrees) <
                   toleranceDegrees;
    };
}

class MountLinkTest : public ::testing::Test {
protected:
    // Members are built in declaration order: port_, then server_ (which waits for the port to
    // answer), log_, and link_, whose sink writes to log_. They are destroyed in reverse, so the
    // link and its threads end before the log goes and before the server is stopped.
    MountLinkTest()
        : port_(FreeLoopbackPort()),
          server_({"indiserver", "-u", "/tmp/noctaris-test-indi-" + std::to_string(port_), "-p", std::to_string(port_), "indi_simulator_telescope"}, port_),
          link_([this](const MountEvent& e) { log_.Add(e); }) {}

    void ConnectToSimulator() {
        // The empty device with chooseAtOnce true chooses the first telescope device as soon as
        // the server lists it.
        link_.Open({"127.0.0.1", port_, ""}, true);
        // A failure here prints the Lost message, if one came within the 15 s.
        ASSERT_TRUE(link_.WaitForPointing(15'000).has_value()) << link_.LastMessage();
    }

    int port_;
    ServerProcess server_;
    EventLog log_;
    field::MountLink link_;
};

TEST_F(MountLinkTest, ListsTheSimulatorAndSlewsToVegaWithinAnArcminute) {
    ConnectToSimulator();
    // With a 0 ms wait, the Devices event must already be in the log by the time a pointing has
    // arrived.
    const auto devices = log_.WaitFor([](const MountEvent& e) { return e.kind == MountEvent::Kind::Devices; }, 0);
    ASSERT_TRUE(devices.has_value());
    EXPECT_EQ(devices->devices, std::vector<std::string>{"Telescope Simulator"});

    ASSERT_TRUE(link_.SlewTo(kVegaRaHours, kVegaDecDegrees));
    // A slewing report first proves that the slew started; then a settled report within an
    // arcminute of Vega must come within 120 s.
    EXPECT_TRUE(log_.WaitFor([](const MountEvent& e) { return e.kind == MountEvent::Kind::Pointing && e.pointing.slewing; },
                             5'000));
    EXPECT_TRUE(log_.WaitFor(PointingNear(kVegaRaHours, kVegaDecDegrees, kArcminuteDegrees), 120'000))
        << "the mount never settled on Vega";
}

TEST_F(MountLinkTest, SyncMakesTheMountReportTheGivenPlace) {
    ConnectToSimulator();
    // Returns at once with the pointing ConnectToSimulator already waited for.
    const MountPointing before = *link_.WaitForPointing(0);
    // A pointing of 23.8 h gives 0.3 h after the wrap; declination moves 5 degrees toward the
    // equator, so 88 gives 83 and −88 gives −83, staying in range.
    const double ra = std::fmod(before.rightAscensionHours + 0.5, 24.0);
    const double dec = before.declinationDegrees > 0 ? before.declinationDegrees - 5.0 : before.declinationDegrees + 5.0;
    ASSERT_TRUE(link_.SyncTo(ra, dec));
    EXPECT_TRUE(log_.WaitFor(PointingNear(ra, dec, kArcminuteDegrees), 10'000));
}

TEST_F(MountLinkTest, AbortStopsASlewShortOfItsTarget) {
    ConnectToSimulator();
    const MountPointing start = *link_.WaitForPointing(0);
    // Ten hours of right ascension away at declination −40 (from 20 h that is 6 h), so the slew is
    // still under way when Abort arrives.
    const double ra = std::fmod(start.rightAscensionHours + 10.0, 24.0);
    const double dec = -40.0;
    ASSERT_TRUE(link_.SlewTo(ra, dec));
    ASSERT_TRUE(log_.WaitFor([](const MountEvent& e) { return e.kind == MountEvent::Kind::Pointing && e.pointing.slewing; },
                             5'000));
    ASSERT_TRUE(link_.Abort());
    const auto stopped = log_.WaitFor(
        [](const MountEvent& e) { return e.kind == MountEvent::Kind::Pointing && !e.pointing.slewing; }, 10'000);
    ASSERT_TRUE(stopped.has_value());
    // Stopping more than a degree from the target shows that the abort, not arrival, ended the
    // slew.
    EXPECT_GT(Separation(stopped->pointing.rightAscensionHours, stopped->pointing.declinationDegrees, ra, dec), 1.0);
}

TEST_F(MountLinkTest, AServerStoppedMidSlewIsReportedAsLost) {
    ConnectToSimulator();
    const MountPointing start = *link_.WaitForPointing(0);
    ASSERT_TRUE(link_.SlewTo(std::fmod(start.rightAscensionHours + 10.0, 24.0), -40.0));
    // Ends the whole group, server and simulator driver, while the slew runs; a Lost event with a
    // message must follow within 10 s.
    server_.Stop();
    const auto lost = log_.WaitFor([](const MountEvent& e) { return e.kind == MountEvent::Kind::Lost; }, 10'000);
    ASSERT_TRUE(lost.has_value());
    EXPECT_FALSE(lost->message.empty());
}

TEST(MountLink, NoServerIsReportedWithItsAddress) {
    // The sink runs on the client's threads, so the captured event is guarded by its own mutex.
    std::optional<MountEvent> lost;
    std::mutex mutex;
    field::MountLink link([&](const MountEvent& e) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (e.kind == MountEvent::Kind::Lost) lost = e;
    });
    const int port = FreeLoopbackPort();
    link.Open({"127.0.0.1", port, ""}, true);
    // No server answers this free port, so the Lost event ends the wait without a pointing.
    EXPECT_FALSE(link.WaitForPointing(10'000).has_value());
    const std::lock_guard<std::mutex> lock(mutex);
    ASSERT_TRUE(lost.has_value());
    // The Lost message must name the port that could not be reached.
    EXPECT_NE(lost->message.find(std::to_string(port)), std::string::npos);
}

TEST(MountLink, AddressesParse) {
    // The full form: the host before the last colon, the port after it, and the device after the
    // slash, spaces kept.
    const auto full = field::ParseMountAddress("scope.local:7000/Mount A");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->host, "scope.local");
    EXPECT_EQ(full->port, 7000);
    EXPECT_EQ(full->device, "Mount A");
    EXPECT_EQ(field::ParseMountAddress("")->port, 7624);
    EXPECT_EQ(field::ParseMountAddress("")->host, "localhost");
    // An empty port, an empty device after the slash, and a port above 65535 are each rejected.
    EXPECT_FALSE(field::ParseMountAddress("host:"));
    EXPECT_FALSE(field::ParseMountAddress("host:7624/"));
    EXPECT_FALSE(field::ParseMountAddress("host:99999"));
}

}  // namespace
