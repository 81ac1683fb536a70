// The gpsd side of ReadGpsFix (gps_fix.h), in the field clients module.
#include <gps.h>

#include <chrono>
#include <cmath>

#include "field/field_clients_module.h"

namespace field {

namespace {

// How long one wait for gpsd's next report lasts, so that a cancel is seen soon.
constexpr int kPollMicroseconds = 100'000;

// A place needs a fix mode of 2D or better and finite latitude and longitude.
bool HasPlace(const gps_data_t& data) {
    return (data.set & MODE_SET) != 0 && data.fix.mode >= MODE_2D && std::isfinite(data.fix.latitude) &&
           std::isfinite(data.fix.longitude);
}

// A second count of zero or less counts as no time.
bool HasTime(const gps_data_t& data) { return (data.set & TIME_SET) != 0 && data.fix.time.tv_sec > 0; }

std::string Where(const GpsAddress& address) { return address.host + ":" + std::to_string(address.port); }

std::optional<GpsOutcome> ReadFromGpsd(const GpsAddress& address, bool wantTime, int timeoutMs,
                                       const std::atomic<bool>& cancelled) {
    gps_data_t data{};
    const std::string port = std::to_string(address.port);
    // Failing to open the connection is reported as NoServer; no stream was started, so there is
    // nothing to close.
    if (gps_open(address.host.c_str(), port.c_str(), &data) != 0)
        return GpsOutcome{GpsOutcome::Kind::NoServer, {}, "No GPS server (gpsd) answers at " + Where(address) + "."};
    gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr);
    // The timeout runs on the steady clock, so wall-clock changes do not stretch or cut it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::optional<GpsOutcome> outcome;
    while (!outcome) {
        // Checked before every wait, so a cancel is seen within about one 100 ms poll.
        if (cancelled) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            outcome = GpsOutcome{GpsOutcome::Kind::NoFix, {}, "The GPS at " + Where(address) + " has no fix."};
            break;
        }
        // No report within the poll: go round again to recheck the cancel flag and the deadline.
        if (!gps_waiting(&data, kPollMicroseconds)) continue;
        // A failed read means the connection to gpsd broke.
        if (gps_read(&data, nullptr, 0) < 0) {
            outcome = GpsOutcome{GpsOutcome::Kind::NoServer, {}, "The GPS server at " + Where(address) + " went away."};
            break;
        }
        // Reports with no usable place, or no time when one is wanted, are skipped and reading
        // goes on.
        if (!HasPlace(data) || (wantTime && !HasTime(data))) continue;
        GpsFix fix;
        fix.latitudeDegrees = data.fix.latitude;
        fix.longitudeDegrees = data.fix.longitude;
        fix.hasTime = HasTime(data);
        // A time is kept whenever this report has one, even if none was asked for.
        if (fix.hasTime) fix.utcSeconds = data.fix.time.tv_sec;
        outcome = GpsOutcome{GpsOutcome::Kind::Fix, fix, {}};
    }
    // Every path out of the loop after a successful open reaches this, so the watch is switched
    // off and the connection closed.
    gps_stream(&data, WATCH_DISABLE, nullptr);
    gps_close(&data);
    // A cancel raised after an outcome was found still returns nothing, so no outcome reaches the
    // sink after cancelling.
    if (cancelled) return std::nullopt;
    return outcome;
}

}  // namespace

}  // namespace field

// C linkage keeps the exported name undecorated, matching the kReadGpsFixEntry name the caller
// looks up.
extern "C" __attribute__((visibility("default"))) void NoctarisReadGpsFix(const field::GpsAddress& address, bool wantTime,
                                                                         int timeoutMs, const std::atomic<bool>& cancelled,
                                                                         std::optional<field::GpsOutcome>* outcome) {
    *outcome = field::ReadFromGpsd(address, wantTime, timeoutMs, cancelled);
}

// Compilation fails if this entry's signature drifts from ReadGpsFixEntry, the type the caller
// casts the address to.
[[maybe_unused]] static constexpr field::ReadGpsFixEntry* kGpsEntryMatchesItsType = &NoctarisReadGpsFix;
