#include "field/gps_fix.h"

#include <gps.h>

#include <charconv>
#include <chrono>
#include <cmath>

namespace field {

namespace {

// How long one wait for gpsd's next report lasts, so that a cancel is seen soon.
constexpr int kPollMicroseconds = 100'000;

bool HasPlace(const gps_data_t& data) {
    return (data.set & MODE_SET) != 0 && data.fix.mode >= MODE_2D && std::isfinite(data.fix.latitude) &&
           std::isfinite(data.fix.longitude);
}

bool HasTime(const gps_data_t& data) { return (data.set & TIME_SET) != 0 && data.fix.time.tv_sec > 0; }

std::string Where(const GpsAddress& address) { return address.host + ":" + std::to_string(address.port); }

}  // namespace

std::optional<GpsAddress> ParseGpsAddress(const std::string& text) {
    GpsAddress address;
    std::string_view rest = text;
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = rest.substr(colon + 1);
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        if (ec != std::errc() || end != port.data() + port.size() || address.port <= 0 || address.port > 65535)
            return std::nullopt;
        rest = rest.substr(0, colon);
    }
    if (!rest.empty()) address.host = std::string(rest);
    return address;
}

std::optional<GpsOutcome> ReadGpsFix(const GpsAddress& address, bool wantTime, int timeoutMs,
                                     const std::atomic<bool>& cancelled) {
    gps_data_t data{};
    const std::string port = std::to_string(address.port);
    if (gps_open(address.host.c_str(), port.c_str(), &data) != 0)
        return GpsOutcome{GpsOutcome::Kind::NoServer, {}, "No GPS server (gpsd) answers at " + Where(address) + "."};
    gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::optional<GpsOutcome> outcome;
    while (!outcome) {
        if (cancelled) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            outcome = GpsOutcome{GpsOutcome::Kind::NoFix, {}, "The GPS at " + Where(address) + " has no fix."};
            break;
        }
        if (!gps_waiting(&data, kPollMicroseconds)) continue;
        if (gps_read(&data, nullptr, 0) < 0) {
            outcome = GpsOutcome{GpsOutcome::Kind::NoServer, {}, "The GPS server at " + Where(address) + " went away."};
            break;
        }
        if (!HasPlace(data) || (wantTime && !HasTime(data))) continue;
        GpsFix fix;
        fix.latitudeDegrees = data.fix.latitude;
        fix.longitudeDegrees = data.fix.longitude;
        fix.hasTime = HasTime(data);
        if (fix.hasTime) fix.utcSeconds = data.fix.time.tv_sec;
        outcome = GpsOutcome{GpsOutcome::Kind::Fix, fix, {}};
    }
    gps_stream(&data, WATCH_DISABLE, nullptr);
    gps_close(&data);
    if (cancelled) return std::nullopt;
    return outcome;
}

GpsReader::GpsReader(const GpsAddress& address, bool wantTime, int timeoutMs, Sink sink)
    : thread_([this, address, wantTime, timeoutMs, sink = std::move(sink)] {
          if (const std::optional<GpsOutcome> outcome = ReadGpsFix(address, wantTime, timeoutMs, cancelled_))
              sink(*outcome);
      }) {}

GpsReader::~GpsReader() {
    cancelled_ = true;
    thread_.join();
}

}  // namespace field
